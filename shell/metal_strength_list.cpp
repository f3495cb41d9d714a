#include "shell/metal_strength_list.h"

#include "shell/app.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"

namespace zedezuva {

const std::vector<MetalStrength>& metalStrengths() {
    static const std::vector<MetalStrength> list{
        {"Çelik St37", 37},    {"Çelik St42", 42},           {"Çelik St50", 50},
        {"Çelik St60", 60},    {"Çelik St70", 70},           {"Paslanmaz Çelik", 60},
        {"Bakır", 23},         {"Soğuk Çekilmiş Bakır", 37}, {"Bronz", 43},
        {"Fosfor Bronzu", 60}, {"Aluminyum Bronzu", 92},     {kOwnStrengthItem, std::nullopt},
    };
    return list;
}

std::vector<std::string> metalItems() {
    std::vector<std::string> items;
    for (const MetalStrength& m : metalStrengths()) items.emplace_back(m.name);
    return items;
}

const MetalStrength* findMetal(std::string_view text) {
    for (const MetalStrength& m : metalStrengths()) {
        if (text == m.name) return &m;
    }
    return nullptr;
}

void metalClick(Form& form, Control& metalList, Control& strengthField) {
    metalList.fontName = "Batı";
    if (const MetalStrength* metal = findMetal(metalList.text)) {
        if (metal->strength) {
            strengthField.text = formatNumber(*metal->strength);
            strengthField.enabled = false;
        } else {
            strengthField.enabled = true;
            form.app().setFocus(form, strengthField);
        }
    }
    metalList.fontName = "Türkçe";
}

void loadMetalList(Control& metalList, Control& strengthField) {
    metalList.items = metalItems();
    metalList.setListText(kDefaultMetal);
    strengthField.enabled = false;
    strengthField.text = "37";
}

std::optional<double> readMetalStrength(Form& form, Control& metalList, Control& strengthField) {
    if (!findMetal(metalList.text)) {
        // The strength field keeps its text: a second click uses it.
        form.app().message("Malzeme seçimi geçerli değil !");
        metalList.setListText(kDefaultMetal);
        return std::nullopt;
    }
    return ReadNumberField(
        form, strengthField,
        {"Çekme mukavemeti sayısal bir değer olmalı !", notPositive, "Çekme mukavemeti pozitif bir değer olmalı !"});
}

}  // namespace zedezuva
