{
  "format": "kervo-pln",
  "versiune": 1,
  "etaje": [
    {"index": 0, "id": 1, "nume": "Parter", "nivel_m": 0.0}
  ],
  "atribute": {
    "straturi": [
      {"index": 1, "guid": "62231C24-1892-49C6-B917-854730DE5D92", "nume": "\u0001"}
    ],
    "linii": [
      {"index": 1, "guid": "AAE19258-D13F-4AAC-B281-E27F1E98508C", "nume": "Linie continuă", "campuri": {"fel": "plina"}},
      {"index": 2, "guid": "B5AD0F34-F823-4851-B4CD-CE2EEEAD61F0", "nume": "Linie punctată", "campuri": {"fel": "intrerupta", "segmente_mm": [1.0, 1.0]}}
    ],
    "hasuri": [
      {"index": 1, "guid": "85B6CD6D-1736-4B6A-9690-E1DE9AC0A14F", "nume": "Plin", "campuri": {"fel": "plina"}},
      {"index": 2, "guid": "41E9C48C-A165-4BC5-928E-C6B5B3E95810", "nume": "Cărămidă plină", "campuri": {"fel": "vectoriala", "spatiu_x": 1.0, "spatiu_y": 1.0, "linii": [0.25, 0.0, 0.0, 0.0, 0.0, 0, 0]}}
    ],
    "creioane": [
      {"index": 1, "guid": "F7527C5F-A1D2-43ED-9F15-954EDBC4FBB2", "nume": "Creioane standard 28", "campuri": {"creioane": [{"index": 1, "culoare": "#000000", "grosime_mm": 0.13, "descriere": "contur"}]}}
    ]
  },
  "fel": "tpl"
}
