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
      {"index": 1, "nume": "Beton", "campuri": {"fel": "vectoriala", "bitmap": [17, 34, 68, 136, 17, 34, 68, 136], "spatiu_x": 1.0, "spatiu_y": 1.0, "linii": [0.5, 0.7853981634, 0.0, 0.0, 0.0, 2, 0, 0.75, 2.3561944902, 0.1, 0.0, 0.0, 0, 0], "lungimi": [0.3, 0.1]}},
      {"index": 2, "nume": "Pietriș", "campuri": {"fel": "simbol", "spatiu_x": 0.4, "spatiu_y": 0.4, "c1": [0.4, 0.0], "c2": [0.0, 0.4], "puncte": [[0.1, 0.1], [0.3, 0.25]], "arce": [0.2, 0.2, 0.05, 0.0, 6.2831853072], "suprafete": [4, 1, 0], "virfuri": [[0.0, 0.0], [0.05, 0.0], [0.05, 0.05], [0.0, 0.0]], "inele": [0, 3]}},
      {"index": 3, "nume": "OSB", "campuri": {"fel": "vectoriala", "spatiu_x": 1.0, "spatiu_y": 1.0, "linii": [0.2, 0.5235987756, 0.05, 0.0, 0.0, 0, 0]}}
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
