#pragma once
// A table whose preferred height is another actor's (the menu footer takes the header's),
// so that two bars of the menu stage are equally high.

#include <functional>

#include "ui/layout/Table.h"

namespace tv {

class MatchingHeightTable : public ui::Table {
public:
    // Contract: `other` outlives this table.
    explicit MatchingHeightTable(ui::Actor& other) : source_([&other] { return other.getPrefHeight(); }) {}
    explicit MatchingHeightTable(std::function<float()> prefHeight) : source_(std::move(prefHeight)) {}

    float getPrefHeight() override { return source_ ? source_() : ui::Table::getPrefHeight(); }

private:
    std::function<float()> source_;
};

}  // namespace tv
