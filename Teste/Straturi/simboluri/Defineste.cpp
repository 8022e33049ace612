// A function of a library that another does not stand on.
namespace proba {
int Dubleaza(int x) { return 2 * x; }
}  // namespace proba
