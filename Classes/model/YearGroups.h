#pragma once

#include <array>
#include <string_view>

namespace dugout {

// The five-year groups that drawn players may come from, each 1 when on and 0 when off. Base of the option records.
class YearGroups {
public:
    static constexpr std::array<const char*, 5> kYearKeys{"year90", "year95", "year00", "year05", "year10"};
    // Fewer groups than this narrow a draw enough to be refused or charged for.
    static constexpr int kMinFreeYearCount = 3;

    YearGroups() = default;
    YearGroups(const YearGroups&) = default;
    YearGroups& operator=(const YearGroups&) = default;
    virtual ~YearGroups() = default;

    int getSelectedYearCount() const;
    virtual bool validate() const { return getSelectedYearCount() >= kMinFreeYearCount; }
    // 0 for an unknown key.
    int getOption(std::string_view key) const;
    // Refuses an unknown key, and a change that would not validate.
    bool setOption(std::string_view key, int flag);

    int year90 = 1;
    int year95 = 1;
    int year00 = 1;
    int year05 = 1;
    int year10 = 1;

protected:
    virtual int* findOption(std::string_view key);

    // A flag is stored under the prefix and its key, inverted so that one never stored is on.
    void loadFlag(std::string_view prefix, std::string_view key);
    void saveFlag(std::string_view prefix, std::string_view key) const;
    void loadYears(std::string_view prefix);
    void saveYears(std::string_view prefix) const;
};

}  // namespace dugout
