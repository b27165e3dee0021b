#pragma once
// The calendar, injectable so day-based rules can be tested.
#include <cstdint>

namespace engine {

class Calendar {
public:
    virtual ~Calendar() = default;
    // Today in local time as yyyymmdd, e.g. 20261223.
    virtual int32_t today() = 0;
};

// The machine's local calendar.
class SystemCalendar : public Calendar {
public:
    int32_t today() override;
};

// A calendar the test sets.
class FixedCalendar : public Calendar {
public:
    explicit FixedCalendar(int32_t day = 20260101) : day_(day) {}
    void setToday(int32_t day) { day_ = day; }
    int32_t today() override { return day_; }

private:
    int32_t day_;
};

}  // namespace engine
