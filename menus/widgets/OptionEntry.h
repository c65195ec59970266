#pragma once
// One option of a settings screen: its name in capitals, its values in order (at least one),
// the display text of each and a help text. Values are opaque to the widgets; OptionEntryOf
// holds values of one type and compares them with ==.

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class OptionEntry {
public:
    virtual ~OptionEntry() = default;

    virtual int size() const { return static_cast<int>(values_.size()); }
    // nullptr until set.
    virtual const std::string* getHelp() const { return help_ ? &*help_ : nullptr; }
    // Throws std::out_of_range outside 0 .. size() - 1.
    virtual const std::any& get(int index) const;
    virtual std::string toText(const std::any& value) const = 0;
    virtual void setHelp(std::string_view text) { help_ = std::string(text); }

    const std::string& getName() const { return name_; }
    const std::any& getInitialValue() const { return values_.front(); }
    // Index of the first value equal to `value`, or -1.
    int indexOf(const std::any& value) const;

protected:
    // Throws std::out_of_range when `values` is empty.
    OptionEntry(std::string_view name, std::vector<std::any> values);
    virtual bool valuesEqual(const std::any& a, const std::any& b) const = 0;

private:
    std::string name_;
    std::vector<std::any> values_;
    std::optional<std::string> help_;
};

// An entry over values of type T, with their texts from a function.
template <typename T>
class OptionEntryOf : public OptionEntry {
public:
    OptionEntryOf(std::string_view name, const std::vector<T>& values, std::function<std::string(const T&)> text)
        : OptionEntry(name, wrap(values)), text_(std::move(text)) {}

    std::string toText(const std::any& value) const override { return text_(std::any_cast<const T&>(value)); }
    const T& valueAt(int index) const { return std::any_cast<const T&>(get(index)); }

protected:
    bool valuesEqual(const std::any& a, const std::any& b) const override {
        const T* x = std::any_cast<T>(&a);
        const T* y = std::any_cast<T>(&b);
        return x && y && *x == *y;
    }

private:
    static std::vector<std::any> wrap(const std::vector<T>& values) {
        return std::vector<std::any>(values.begin(), values.end());
    }
    std::function<std::string(const T&)> text_;
};

}  // namespace tv
