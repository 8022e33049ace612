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
      {"index": 1, "nume": "Linie continuă", "campuri": {"fel": "plina"}},
      {"index": 2, "nume": "Linie punctată", "campuri": {"fel": "intrerupta", "segmente_mm": [1.0, 1.0]}}
    ],
    "hasuri": [
      {"index": 1, "nume": "Plin", "campuri": {"fel": "plina"}},
      {"index": 2, "nume": "Cărămidă plină", "campuri": {"fel": "vectoriala", "spatiu_x": 1.0, "spatiu_y": 1.0, "linii": [0.25, 0.0, 0.0, 0.0, 0.0, 0, 0]}}
    ],
    "creioane": [
      {"index": 1, "nume": "Creioane standard 28", "campuri": {"creioane": [{"index": 1, "culoare": "#000000", "grosime_mm": 0.13, "descriere": "contur"}]}}
    ]
  },
  "fel": "tpl"
}
