// The reader's own folder reads RapidJSON values directly.
bool EsteText(const rapidjson::Value& v) { return v.IsString(); }
