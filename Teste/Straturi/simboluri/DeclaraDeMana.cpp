// A function declared by hand instead of through a header of a layer this library may see: it links all the same.
namespace proba {
int Dubleaza(int x);
int Cvadrupleaza(int x) { return Dubleaza(Dubleaza(x)); }
}  // namespace proba
