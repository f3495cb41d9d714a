// The shared fixture of the cold forming forms' tests (wire drawing, sheet
// rolling): their entries filled from a table, their shared design state
// and their reading order.
#pragma once

#include <map>
#include <span>
#include <string>

#include "form_fixture.h"

namespace zedezuva::testing {

// Field texts by field name.
using Fields = std::map<std::string, std::string>;

// One field of a form on which every field is wrong at once: the warning
// that refuses it and the text that mends it (none for the metal list, which
// mends itself: the refusal puts the default metal back).
struct WrongField {
    const char* field;
    const char* mended;
    const char* message;
};

template <class F>
struct MetalFormFixture : FormFixture<F> {
    void fill(const Fields& fields) {
        for (const auto& [field, text] : fields) this->type(field, text);
    }

    // The design state of what both forms share: the metal list on its
    // default with the strength 37 locked, the flow stress empty and locked,
    // the drive's ratio, safety factor and efficiency, and the two results
    // empty and locked.
    void expectSharedDesignState() {
        EXPECT_EQ(this->text("Combo2"), "Çelik St37");
        EXPECT_EQ(this->text("Text11"), "37");
        EXPECT_FALSE(this->at("Text11").enabled);
        EXPECT_EQ(this->text("Text12"), "");
        EXPECT_FALSE(this->at("Text12").enabled);
        EXPECT_EQ(this->texts({"Text6", "Text8", "Text9"}), (Texts{"1", "1,2", "0,9"}));
        for (const char* result : {"Text5", "Text7"}) {
            EXPECT_TRUE(this->at(result).locked) << result;
            EXPECT_EQ(this->at(result).style, ControlStyle::Result) << result;
            EXPECT_EQ(this->text(result), "") << result;
        }
    }

    // With the own strength chosen and every field of `order` wrong, each
    // click reports the next field in reading order alone and computes
    // nothing; mended one by one, the last click gives `results`.
    void expectEveryFieldReportedInReadOrder(std::span<const WrongField> order,
                                             std::initializer_list<const char*> resultFields, const Texts& results) {
        this->choose("Combo2", 11);
        for (const WrongField& w : order) this->type(w.field, "?");
        for (const WrongField& w : order) {
            this->messages();
            this->calculate();
            EXPECT_EQ(this->messages(), Messages{std::string("Uyarı: ") + w.message}) << w.field;
            EXPECT_EQ(this->text("Text5"), "");
            if (w.mended) this->type(w.field, w.mended);
        }
        this->messages();
        this->calculate();
        EXPECT_EQ(this->messages(), Messages{});
        EXPECT_EQ(this->texts(resultFields), results);
    }
};

}  // namespace zedezuva::testing
