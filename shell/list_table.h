#pragma once

// The tables behind the forms' lists: each item's text as the list shows it,
// with the value it stands for, looked up by its exact text.

#include <span>
#include <string>
#include <string_view>

#include "shell/control.h"

namespace zedezuva {

// A list item and the value it stands for: a coefficient, a kind, ...
template <class Value>
struct ListItem {
    std::string_view text;
    Value value;
};

// The text of a table item: its `text` member, or the item itself for a
// table of plain texts.
template <class Item>
std::string_view itemText(const Item& item) {
    if constexpr (requires { item.text; }) {
        return item.text;
    } else {
        return std::string_view(item);
    }
}

// The item whose text equals `text` exactly, letter case and blanks
// included, as a typed list text must; null when there is none.
template <class Item>
const Item* findItem(std::span<const Item> items, std::string_view text) {
    for (const Item& item : items) {
        if (itemText(item) == text) return &item;
    }
    return nullptr;
}

template <class Item, std::size_t N>
const Item* findItem(const Item (&items)[N], std::string_view text) {
    return findItem(std::span<const Item>(items), text);
}

// Appends the items' texts to a list in table order and selects the entry
// that the list's text names (none when it names no entry).
template <class Item>
void fillList(Control& list, std::span<const Item> items) {
    for (const Item& item : items) list.items.emplace_back(itemText(item));
    list.setListText(list.text);
}

template <class Item, std::size_t N>
void fillList(Control& list, const Item (&items)[N]) {
    fillList(list, std::span<const Item>(items));
}

}  // namespace zedezuva
