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
