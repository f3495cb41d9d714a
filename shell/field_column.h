#pragma once

// The places of a column of labelled fields on a form, in twips: every row
// has its label on the left and its field on the right, the label centred on
// the field (a label taller than its field wraps a long caption onto more
// lines).

namespace zedezuva {

struct FieldColumn {
    int labelLeft = 0;
    int labelWidth = 0;
    int fieldLeft = 0;
    int fieldWidth = 0;
    int fieldHeight = 330;
    // How far a label's top stands above its field's top, and its height.
    int labelRise = 0;
    int labelHeight = 330;
};

// The places of a calculation form's "Hesapla", "Seç" and "Ana Menü" buttons,
// one below the other at the form's right edge.
struct CommandColumn {
    int left = 0;
    int width = 0;
    int height = 0;
    int tops[3] = {};
};

}  // namespace zedezuva
