{
  "format": "kervo-pln",
  "versiune": 1,
  "etaje": [
    {"index": 0, "nume": "Parter", "nivel_m": 0.0}
  ],
  "atribute": {
    "straturi": [
      {"index": 1, "nume": "\u0001"}
    ],
    "linii": [
      {"index": 1, "nume": "Linie punct", "campuri": {"fel": "intrerupta", "segmente_mm": [4.0, 1.0, 0.0, 1.0]}}
    ],
    "hasuri": [
      {"index": 1, "nume": "Beton", "campuri": {"fel": "vectoriala", "model": {"linii": [[45, 1.5], [135, 3.0]]}}},
      {"index": 2, "nume": "Pietriș", "campuri": {"fel": "vectoriala", "model": {"puncte": 12, "pas_mm": 2.0}}},
      {"index": 3, "nume": "OSB", "campuri": {"fel": "vectoriala", "model": {"linii": [[0, 0.8], [30, 2.4]]}}}
    ],
    "categorii_zone": [
      {"index": 1, "nume": "Tehnic", "campuri": {"cod": "TH", "culoare": "#B0B8C0", "stampila": "Ștampilă zonă 28", "parametri_stampila": {"arata_aria": true, "inaltime_text_mm": 2.0}}}
    ],
    "creioane": [
      {"index": 1, "nume": "Creioane birou", "campuri": {"creioane": [{"index": 1, "culoare": "#000000", "grosime_mm": 0.1, "descriere": "subțire"}, {"index": 2, "culoare": "#202020", "grosime_mm": 0.35, "descriere": "secțiune"}]}}
    ]
  },
  "fel": "tpl"
}
