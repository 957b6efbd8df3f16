// A value that holds a number at one time and a text at another (grid
// tables, token lists). Empty reads as 0 or "".
#pragma once

#include <string>
#include <variant>

namespace rt {

class Variant {
public:
    Variant() = default;
    Variant(double x) : v_(x) {}
    Variant(int x) : v_(static_cast<double>(x)) {}
    Variant(const std::string& s) : v_(s) {}
    Variant(std::string&& s) : v_(std::move(s)) {}
    Variant(const char* s) : v_(std::string(s)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }

    // The number: empty gives 0, a text must read wholly as a number
    // (blanks around it allowed), else a type-mismatch fault.
    double num() const;
    // The text: empty gives "", a number its text without a leading blank.
    std::string text() const;

    bool operator==(const Variant& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, double, std::string> v_;
};

}  // namespace rt
