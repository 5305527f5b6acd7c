#pragma once
// The hurt window with its blink, shared by the plane and the enemies with hit
// points: a hit sets `hurt` to 1 and arms alarms 10 (end of the window) and
// 11 (blink). Alarm 10 comes first within a frame, so the blink sees the end.

#include "runtime/instance.hpp"

namespace game::hurt_blink {

inline constexpr int kEndAlarm = 10;
inline constexpr int kBlinkAlarm = 11;
inline constexpr int kBlinkPeriod = 5;
inline constexpr double kDimAlpha = 0.3;

inline void start(rt::Instance& self, double& hurt, int window) {
    hurt = 1;
    self.set_alarm(kEndAlarm, window);
    self.set_alarm(kBlinkAlarm, kBlinkPeriod);
}

// Runs alarm `index` if it is one of the two; returns whether it was.
inline bool on_alarm(rt::Instance& self, double& hurt, int index) {
    if (index == kEndAlarm) {
        if (hurt == 1) hurt = 0;
        return true;
    }
    if (index != kBlinkAlarm) return false;
    if (hurt == 1) {
        self.image_alpha = self.image_alpha == 1 ? kDimAlpha : 1;
        self.set_alarm(kBlinkAlarm, kBlinkPeriod);
    } else {
        self.image_alpha = 1;
    }
    return true;
}

} // namespace game::hurt_blink
