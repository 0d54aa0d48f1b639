// A routine that writes a fixed set of values into fields of the main actor and starts a countdown of 60, then counts
// it down by one a call.
#include "game/camera.h"
#include "game/game.h"

namespace {

struct CountingStep : Actor {
    FIELD(u8, countdown_state, 0x78)  // 0 not started, 1 counting
};

constexpr int countdown_start = 60;
/// The values that the first call writes into main_actor's byte +0x1EC and halves +0x1C2, +0x1C6, +0x1CA, +0x1F6 and
/// +0x1F8, addressed from 0x800E8008 (main_actor + 0x188).
constexpr int value_1EC = 1;
constexpr int value_1C2 = 15082, value_1C6 = -8012, value_1CA = 10342, value_1F6 = 256, value_1F8 = 576;

/// Answers 1 on the call that the count runs out.
Answer count_down() {
    constexpr Ref<CountingStep> self{a0};
    constexpr Int base_8008{a1}, state{v0};

    ROUTINE(0x801154F8, 4) {
        state = self->countdown_state();
        base_8008 = record_800E8008.address;
        if (state == 0) {
            BLOCK(0x8011553C, 23);
            self->countdown_state() = 1;
            const Ptr<Record800E8008> record_8008 = base_8008.as<Record800E8008>();
            record_8008->byte_64() = value_1EC;
            record_8008->half_3A() = value_1C2;
            record_8008->half_3E() = value_1C6;
            record_8008->half_42() = value_1CA;
            record_8008->half_6E() = value_1F6;
            const s16 value_801003F8 = half_801003F8;
            record_8008->half_70() = value_1F8;
            record_8008->half_6C() = 5 * value_801003F8;
            self->countdown() = countdown_start;
            v0 = 0;
            return ret();
        }
        BLOCK(0x80115508, 3);
        if (state != 1) {
            BLOCK(0x80115598, 2);
            v0 = 0;
            return ret();
        }
        BLOCK(0x80115514, 10);
        {
            const s16 left = --self->countdown();
            a0 = -1;
            v0 = left == -1;
        }
        return ret();
    }
}

}  // namespace

BODY(stage_z, func_801154F8, count_down());
