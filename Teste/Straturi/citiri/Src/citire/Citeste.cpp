// A read named in a comment is none: v.IsString(), FindMember("x").
std::string Nume(const rapidjson::Value& v) {
    const char* text = "v.GetString() in a text is none";
    if (!v.IsObject()) return text;
    return v["nume"].GetString();  // json: a value the code itself built
}

// json-functie: a file format's own reader
std::string Formatul(const rapidjson::Value& v) {
    return v.FindMember("format")->value.GetString();
}

std::size_t Numar(const rapidjson::Value& v) { return v.Size(); }

// The forms the text tells apart too: the templates, the type, a walk, a key made from a string.
bool EsteIntreg(const rapidjson::Value& v) { return v.Is<int>(); }
double Dublu(const rapidjson::Value& v) { return v.Get<double>(); }
bool EsteNul(const rapidjson::Value& v) { return v.GetType() == rapidjson::kNullType; }
auto Primul(const rapidjson::Value& v) { return v.Begin(); }
auto Ultimul(const rapidjson::Value* v) { return v->End(); }
bool Numit(const rapidjson::Value& v, const std::string& k) { return !v[k.c_str()].IsNull(); }
const char* Sir(const std::string& s) { return s.c_str(); }
auto Capat(const rapidjson::Value& v) { return v.End(); }  // json: the end a walk stops at, not read
