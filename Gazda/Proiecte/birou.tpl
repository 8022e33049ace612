{
  "format": "kervo-pln",
  "versiune": 1,
  "etaje": [
    {"index": 0, "id": 1, "nume": "Parter", "nivel_m": 0.0}
  ],
  "atribute": {
    "straturi": [
      {"index": 1, "guid": "2913E0F5-1E2F-46ED-95F6-49EBF2F07990", "nume": "\u0001"}
    ],
    "linii": [
      {"index": 1, "guid": "33AD3BE5-F43A-49EE-927E-918FDB41025C", "nume": "Linie punct", "campuri": {"fel": "intrerupta", "segmente_mm": [4.0, 1.0, 0.0, 1.0]}}
    ],
    "hasuri": [
      {"index": 1, "guid": "E5AD4FAC-9515-4424-8D44-3CFA6662B41C", "nume": "Beton", "campuri": {"fel": "vectoriala", "bitmap": [17, 34, 68, 136, 17, 34, 68, 136], "spatiu_x": 1.0, "spatiu_y": 1.0, "linii": [0.5, 0.7853981634, 0.0, 0.0, 0.0, 2, 0, 0.75, 2.3561944902, 0.1, 0.0, 0.0, 0, 0], "lungimi": [0.3, 0.1]}},
      {"index": 2, "guid": "301AA157-12CE-4470-810E-6BF063C60D67", "nume": "Pietriș", "campuri": {"fel": "simbol", "spatiu_x": 0.4, "spatiu_y": 0.4, "c1": [0.4, 0.0], "c2": [0.0, 0.4], "puncte": [[0.1, 0.1], [0.3, 0.25]], "arce": [0.2, 0.2, 0.05, 0.0, 6.2831853072], "suprafete": [4, 1, 0], "virfuri": [[0.0, 0.0], [0.05, 0.0], [0.05, 0.05], [0.0, 0.0]], "inele": [0, 3]}},
      {"index": 3, "guid": "F59D644E-8185-4BB5-B0B0-606A116CB0DF", "nume": "OSB", "campuri": {"fel": "vectoriala", "spatiu_x": 1.0, "spatiu_y": 1.0, "linii": [0.2, 0.5235987756, 0.05, 0.0, 0.0, 0, 0]}}
    ],
    "categorii_zone": [
      {"index": 1, "guid": "DA125597-193A-44CD-98CB-CEEF20226B55", "nume": "Tehnic", "campuri": {"cod": "TH", "culoare": "#B0B8C0", "stampila": "Ștampilă zonă 28", "parametri_stampila": {"arata_aria": true, "inaltime_text_mm": 2.0}}}
    ],
    "creioane": [
      {"index": 1, "guid": "67D8903A-2F03-423D-B76B-D674E5CDA8B7", "nume": "Creioane birou", "campuri": {"creioane": [{"index": 1, "culoare": "#000000", "grosime_mm": 0.1, "descriere": "subțire"}, {"index": 2, "culoare": "#202020", "grosime_mm": 0.35, "descriere": "secțiune"}]}}
    ]
  },
  "fel": "tpl"
}
