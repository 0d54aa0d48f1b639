// Step routines that code outside the overlay enters by address, each answering 0 or 1: an effect burst
// around the record, the hand-over of the main actor and the wait for progress byte 0x800BF80E, the spawn of a
// companion record (func_801173A8) with the count byte 0x800BFA37 raised, and the setting and testing of a mark.
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/services.h"

namespace stage_f::table_steps {
namespace {

/// Values of phase_byte in the hand-over.
enum HandOverPhase : u8 { hand_over, wait_for_progress };

constexpr int four_effects_call_a0 = 7, four_effects_a0 = 8, four_effects_a2 = -32;
constexpr s16 four_effects_dx = 50, four_effects_dy_150 = 150, four_effects_dy_250 = 250, four_effects_dz = 100;
constexpr u8 state_41 = 41;
constexpr int call_8004D604_a0 = 54, call_8004D604_a1 = 1;

constexpr Routine spawn_variant_without_parent{0x801173A8};

/// The fields that the steps give a meaning.
struct MarkedRecord : Actor {
    FIELD(u8, mark, 0xBF)
};

/// resident_80074590(7, 0, 0), then four effects around the record: at (x + 50, y + 150, z), (x + 50, y + 250, z),
/// (x + 50, y + 250, z - 100) and (x + 50, y + 250, z + 100).
Answer four_effects() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr LocalRecord<Position> point{16};

    ROUTINE(0x8011EDB8, 8) {
        frame.open();
        self = a0;
        CALL(resident_80074590(four_effects_call_a0, 0, 0), 0x8011EDD8, 12);
        point->x() = self->x() + four_effects_dx;
        point->y() = self->y() + four_effects_dy_150;
        point->z() = self->z();
        CALL(resident_8003116C(four_effects_a0, word(point), four_effects_a2), 0x8011EE08, 7);
        point->y() = self->y() + four_effects_dy_250;
        CALL(resident_8003116C(four_effects_a0, word(point), four_effects_a2), 0x8011EE24, 7);
        point->z() = self->z() - four_effects_dz;
        CALL(resident_8003116C(four_effects_a0, word(point), four_effects_a2), 0x8011EE40, 7);
        point->z() = self->z() + four_effects_dz;
        CALL(resident_8003116C(four_effects_a0, word(point), four_effects_a2), 0x8011EE5C, 5);
        return frame.ret(1);
    }
}

/// Hands the main actor over on the first call (state 41), then answers whether progress byte 0x800BF80E is set.
Answer hand_over_main_actor() {
    constexpr Ref<Actor> self{a0};
    constexpr Ref<MainActor> main{a1};
    constexpr Int phase{v1}, base{v0};

    ROUTINE(0x8011EE70, 4) {
        phase = self->phase_byte();
        main = main_actor;
        if (phase == hand_over) return leave(0x8011EE98);
        BLOCK(0x8011EE80, 3);
        base = progress_page;
        if (phase == wait_for_progress) return leave(0x8011EEB8);
        BLOCK(0x8011EE8C, 3);
        return ret(0);
    }
}

/// The hand-over's first phase: the record in a1 (main_actor, as the hand-over passes it) takes state 41.
Answer hand_over_phase_0() {
    constexpr Ref<Actor> self{a0};
    constexpr Ref<MainActor> a1_record{a1};

    ROUTINE(0x8011EE98, 8) {
        self->phase_byte() = wait_for_progress;
        progress_800BF80E = 0;
        a1_record->state() = state_41;
        a1_record->sub_state() = 0;
        return leave(0x8011EEC8);
    }
}

/// The hand-over's wait: 1 once the byte at v0 - 0x7F2, the progress byte 0x800BF80E with the base that the hand-over
/// passes, is set. The game also enters it at the answer of 0.
Answer progress_byte_set() {
    constexpr Int base{v0}, answer{v0};

    ROUTINE(0x8011EEB8, 4) {
        answer = at<u8>(word(base) - 0x7F2);
        if (answer != 0) {
            answer = 1;
            goto answered;
        }
        BLOCK(0x8011EEC8, 1);
        answer = 0;
    answered:
        JOIN(0x8011EECC, 2);
        return ret();
    }
}

/// Spawns a companion record through func_801173A8, calls resident_8004D604(54, 1), and raises the count byte; whether
/// the spawn worked or not.
Answer spawn_and_count() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8011EED4, 4) {
        frame.open();
        CALL(spawn_variant_without_parent(a0), 0x8011EEE4, 3);
        CALL(resident_8004D604(call_8004D604_a0, call_8004D604_a1), 0x8011EEF0, 10);
        count_byte = count_byte + 1;
        return frame.ret(1);
    }
}

Answer set_mark() {
    constexpr Ref<MarkedRecord> self{a0};

    ROUTINE(0x8011EF18, 4) {
        self->mark() = 1;
        return ret(1);
    }
}

/// 1 while the record bears no mark.
Answer unmarked() {
    constexpr Ref<MarkedRecord> self{a0};

    ROUTINE(0x8011EF28, 3) {
        return ret(self->mark() == 0 ? 1 : 0);
    }
}

}  // namespace
}  // namespace stage_f::table_steps

BODY(stage_f, func_8011EDB8, stage_f::table_steps::four_effects());
BODY(stage_f, func_8011EE70, stage_f::table_steps::hand_over_main_actor());
BODY(stage_f, func_8011EE98, stage_f::table_steps::hand_over_phase_0());
BODY(stage_f, func_8011EEB8, stage_f::table_steps::progress_byte_set());
BODY(stage_f, func_8011EED4, stage_f::table_steps::spawn_and_count());
BODY(stage_f, func_8011EF18, stage_f::table_steps::set_mark());
BODY(stage_f, func_8011EF28, stage_f::table_steps::unmarked());
