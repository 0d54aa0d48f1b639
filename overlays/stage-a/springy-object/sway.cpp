// The springy object's sway: a nonzero event byte starts a swing of the swing value between two limits that close
// in at every turn.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "overlays/stage-a/springy-object/springy.h"

using namespace springy;

namespace {

/// The call that a strong sway makes while its progress word is 0, and that word, which it then sets to 1.
struct StrongSwayCall {
    Cell<s32> word;
    int argument;
};

constexpr int strong_sway_bit = 0x80;  // in the event byte
constexpr int strong_sway_speed = 512, ordinary_sway_speed = 384, start_acceleration = 8;
constexpr int value_15 = 15;

constexpr Ref<Springy> object{s0};

void set_speed_and_limit(int value) {
    object->sway_speed() = value;
    object->sway_limit() = value;
}

/// Takes the event byte and sets the sway going in the direction that resident_turn_direction gives.
Answer start_sway(StrongSwayCall strong_sway_call) {
    constexpr Int turn_answer{v0}, byte_01_value{v1};

    SECTION(0x8011C2CC) {
        BLOCK(0x8011C2CC, 5);
        if (object->event() & strong_sway_bit) {
            BLOCK(0x8011C2E0, 8);
            set_speed_and_limit(strong_sway_speed);
            s2 = progress_flags;
            if (strong_sway_call.word) goto call_turn_direction;
            BLOCK(0x8011C300, 3);
            CALL(resident_8004CBD8(object, strong_sway_call.argument, 1), 0x8011C30C, 2);
            strong_sway_call.word = true;
        } else {
            BLOCK(0x8011C314, 3);
            set_speed_and_limit(ordinary_sway_speed);
        }
        JOIN(0x8011C320, 1);
    call_turn_direction:
        JOIN(0x8011C324, 6);
        a1 = object->heading();
        a0 = from_byte_angle(object->sway_direction());
        object->sway_acceleration() = -start_acceleration;
        CALL(resident_turn_direction(a0, a1, 1), 0x8011C33C, 2);
        if (turn_answer) {
            BLOCK(0x8011C344, 6);
            reverse(object);
        }
        JOIN(0x8011C35C, 5);
        byte_01_value = object->byte_01();
        object->event() = 0;
        object->strong_sway() = true;
        if (byte_01_value) {
            BLOCK(0x8011C370, 4);
            CALL(resident_80074590(value_15, -5, 0), 0x8011C380);
        }
        BLOCK(0x8011C380, 5);
        ++object->sway_stage();
        return done();
    }
}

/// One frame of the sway. A nonzero event byte at any stage starts it afresh.
Answer sway(StrongSwayCall strong_sway_call) {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Int stage{s1};
    constexpr Var<u16> stage_again{v1};
    constexpr Int next_stage{v0};

    STORES(0x8011C264, 0x8011C270, 0x8011C274, 0x8011C278, 0x8011C2C8, 0x8011C2E0, 0x8011C2E4, 0x8011C310, 0x8011C318,
           0x8011C31C, 0x8011C330, 0x8011C354, 0x8011C358, 0x8011C364, 0x8011C36C, 0x8011C390, 0x8011C3A8, 0x8011C3E8,
           0x8011C3EC, 0x8011C3FC, 0x8011C418, 0x8011C420, 0x8011C42C, 0x8011C440, 0x8011C444, 0x8011C468, 0x8011C48C,
           0x8011C4A0);
    ROUTINE(0x8011C260, 11) {
        frame.open();
        object = a0;
        stage = object->sway_stage();
        stage_again = object->sway_stage();
        RUN(0x8011C28C, 0x8011C2AC, section::pass_short_tree_of_three(stage));
        if (stage == sway_idle) {
            BLOCK(0x8011C2B4, 4);
            {
                const u8 request = object->event();
                next_stage = stage_again + 1;  // in the delay slot, so a frame without a request returns it too
                if (!request) goto finish;
            }
            BLOCK(0x8011C2C4, 2);
            object->sway_stage() = next_stage;
        } else if (stage == sway_starting) {
            RUN(0x8011C2CC, 0x8011C380, start_sway(strong_sway_call));
        } else if (stage == sway_swinging) {
            RUN(0x8011C394, 0x8011C48C, swing_on(object));
        }
        JOIN(0x8011C490, 4);
        v0 = sway_starting;  // readied on either way out, which the exit keeps
        if (object->event()) {
            BLOCK(0x8011C4A0, 1);
            object->sway_stage() = sway_starting;
        }
    finish:
        JOIN(0x8011C4A4, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011C260, sway({.word = progress_800BF858, .argument = 0}));
BODY(stage_b, func_8011CA8C, sway({.word = progress_800BF864, .argument = 7}));  // stage B: the "swing"
