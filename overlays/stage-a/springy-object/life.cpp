// The springy object's main_state: set-up, the frame's work, and its ending: two calls of resident_80027144 at its
// position, a progress bit and a count.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/stage_objects.h"
#include "overlays/stage-a/springy-object/springy.h"

using namespace springy;

namespace {

constexpr int argument_12 = 12, argument_103 = 103, argument_34 = 34, value_15 = 15;
constexpr int value_12 = 12, y_offset_150 = 150, a2_value = 2560;
constexpr int value_127 = 127, count_for_call = 10, value_110 = 110;

/// An overlay's copies of the object's routines. Stage B calls the ending its finish, and the hop and the sway its
/// recoil and its swing.
struct Routines {
    Routine set_up, ending, rest, oscillate, stay_held, hop, sway, update_size_values;
};
constexpr Routines in_stage_a{{0x8011C890}, {0x8011C9C4}, {0x8011C148}, {0x8011C4BC},
                              {0x8011C974}, {0x8011CA98}, {0x8011C260}, {0x8011CCAC}};
constexpr Routines in_stage_b{{0x8011D13C}, {0x8011D280}, {0x8011C974}, {0x8011CCE8},
                              {0x8011D230}, {0x8011D354}, {0x8011CA8C}, {0x8011D568}};

constexpr Frame frame{24, 16, s0, ra};

/// The state routine of +0x05, the hop and the sway. Its last call returns to the caller's next block.
Answer move(Ref<Springy> record, const Routines& own) {
    constexpr Int state{v1};

    SECTION(0x8011C7E4) {
        state = record->state();
        PASS(0x8011C7E4, 2, state != oscillating);
        PASS(0x8011C7EC, 2, state < oscillating);
        PASS(0x8011C7F4, 2, state < oscillating && state != at_rest);
        PASS(0x8011C7FC, 2, state > oscillating);
        PASS(0x8011C804, 2, state > held);
        SELECT(state)
        WHEN(at_rest) {
            BLOCK(0x8011C80C, 2);
            CALL(own.rest(record), 0x8011C814, 2);
        }
        WHEN(oscillating) {
            BLOCK(0x8011C81C, 2);
            CALL(own.oscillate(record), 0x8011C824, 2);
        }
        WHEN(held) {
            BLOCK(0x8011C82C, 2);
            CALL(own.stay_held(record), 0x8011C834);
        }
        BLOCK(0x8011C834, 2);
        CALL(own.hop(record), 0x8011C83C, 2);
        return leave_to_callee(own.sway(record), 0x8011C844);
    }
}

Answer springy_object() {
    constexpr Ref<Springy> object{s0};
    constexpr Int main_state{v1}, byte_01_value{v0};
    constexpr int value_3 = 3;  // in v0, from the delay slot of the tree's last test

    STORES(0x8011C758, 0x8011C760, 0x8011C844);
    ROUTINE(0x8011C754, 8) {
        frame.open();
        object = a0;
        main_state = object->main_state();
        RUN(0x8011C774, 0x8011C7A0, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(set_up) {
            BLOCK(0x8011C7A8, 2);
            CALL(in_stage_a.set_up(object), 0x8011C7B0, 2);
        }
        WHEN(active) {
            BLOCK(0x8011C7B8, 2);
            CALL(resident_8007778C(object), 0x8011C7C0, 5);
            if (!progress_800BF873) {
                BLOCK(0x8011C7D4, 4);
                RUN(0x8011C7E4, 0x8011C83C, move(object, in_stage_a));
                BLOCK(0x8011C844, 1);
                object->contact() = 0;
            }
            JOIN(0x8011C848, 4);
            if ((byte_01_value = object->byte_01())) {
                BLOCK(0x8011C858, 2);
                CALL(resident_800518FC(object), 0x8011C860, 2);
            }
        }
        WHEN(ending) {
            BLOCK(0x8011C868, 2);
            CALL(in_stage_a.ending(object), 0x8011C870, 2);
        }
        WHEN(ended) {
            BLOCK(0x8011C878, 2);
            CALL(resident_8007A624(object), 0x8011C880);
        }
        else {
            v0 = value_3;
        }
        BLOCK(0x8011C880, 4);
        return frame.ret();
    }
}

/// Stage B's linked-scale actor, whose state 1 runs the routine of its sub-state and the recoil and swing steps
/// whatever progress_800BF873 holds.
Answer linked_scale_behaviour() {
    constexpr Ref<Springy> actor{s0};
    constexpr Int main_state{v1}, byte_01_value{v0};

    ROUTINE(0x8011CF80, 8) {
        frame.open();
        actor = a0;
        main_state = actor->main_state();
        RUN(0x8011CFA0, 0x8011CFCC, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(set_up) {
            BLOCK(0x8011CFD4, 2);
            CALL(in_stage_b.set_up(actor), 0x8011CFDC, 2);
        }
        WHEN(active) {
            BLOCK(0x8011CFE4, 2);
            CALL(resident_8007778C(actor), 0x8011CFEC, 4);
            RUN(0x8011CFFC, 0x8011D054, move(actor, in_stage_b));
            BLOCK(0x8011D05C, 4);
            byte_01_value = actor->byte_01();
            actor->contact() = 0;
            if (byte_01_value) {
                BLOCK(0x8011D06C, 2);
                CALL(resident_800518FC(actor), 0x8011D074, 2);
            }
        }
        WHEN(finish) {
            BLOCK(0x8011D07C, 2);
            CALL(in_stage_b.ending(actor), 0x8011D084, 2);
        }
        WHEN(ended) {
            BLOCK(0x8011D08C, 2);
            CALL(resident_8007A624(actor), 0x8011D094);
        }
        BLOCK(0x8011D094, 4);
        return frame.ret();
    }
}

/// The rest values that both set-ups write, by offset where the two stages' texts word the cells apart. The record at
/// +0xC0 is stage A's first part and stage B's linked record; its address is read afresh three times: before the first
/// store, for the second scale, and with the main state for the last one.
void start_at_rest(Ptr<Springy> record) {
    {
        const Ptr<FirstPart> first_part = record->first_part();
        record->half_62() = 1;
        first_part->scale_x() = fixed_one;
    }
    record->first_part()->scale_y() = fixed_one;
    record->rest_scale_x() = fixed_one;
    record->rest_scale_y() = fixed_one;
    record->half_BC() = fixed_one;
    record->half_BA() = fixed_one;
    record->half_B8() = fixed_one;
    record->half_40() = pulse_delay;
    const u8 state = record->main_state();
    const Ptr<FirstPart> first_part = record->first_part();
    record->kind_active_byte() = 1;
    record->half_6C() = 0;
    record->half_76() = 0;
    record->half_78() = 0;
    record->half_7A() = 0;
    record->contact() = 0;
    record->byte_2B() = 0;
    record->byte_5E() = 0;
    record->byte_5F() = 0;
    record->main_state() = state + 1;
    first_part->scale_z() = first_part->scale_x();
}

void take_over_halves_56_and_58(Ptr<Springy> actor) {
    actor->heading() = scratch_1F8001A0;
    actor->half_58() = scratch_1F8001A2 & angle_mask;
}

Answer set_up_object() {
    constexpr Ref<Springy> object{s0};
    constexpr Int set_up_refused{v0}, answer{v0}, second_angle{v0};
    constexpr Var<u16> heading{a0};

    STORES(0x8011C894, 0x8011C8A0, 0x8011C8BC, 0x8011C8C0, 0x8011C8CC, 0x8011C8D0, 0x8011C8D4, 0x8011C8D8, 0x8011C8DC,
           0x8011C8E0, 0x8011C8E8, 0x8011C8F4, 0x8011C8F8, 0x8011C8FC, 0x8011C900, 0x8011C904, 0x8011C908, 0x8011C90C,
           0x8011C910, 0x8011C914, 0x8011C91C, 0x8011C92C, 0x8011C954, 0x8011C958);
    ROUTINE(0x8011C890, 7) {
        frame.open();
        object = a0;
        CALL(resident_80051B70(object, argument_12, argument_103), 0x8011C8AC, 2);
        if (!set_up_refused) {
            BLOCK(0x8011C8B4, 31);
            start_at_rest(object);
            CALL(in_stage_a.update_size_values(object), 0x8011C930, 2);
            CALL(resident_80048750(object), 0x8011C938, 2);
            if (answer) {
                BLOCK(0x8011C940, 7);
                // Both angles are read before either is stored.
                heading = scratch_1F8001A0;
                second_angle = scratch_1F8001A2;
                second_angle &= angle_mask;
                object->heading() = heading;
                object->second_angle() = second_angle;
            }
            JOIN(0x8011C95C, 2);
            CALL(resident_800518FC(object), 0x8011C964);
        } else {
            v0 = fixed_one;  // the delay slot's, which a refused set-up returns
        }
        BLOCK(0x8011C964, 4);
        return frame.ret();
    }
}

/// Stage B's linked-scale actor: its set-up also takes over three scratchpad halves when resident_80048894 answers.
Answer set_up_linked_scale_actor() {
    constexpr Ref<Springy> actor{s0};
    constexpr Int set_up_refused{v0}, answer{v0};

    ROUTINE(0x8011D13C, 7) {
        frame.open();
        actor = a0;
        CALL(resident_80051B70(actor, argument_12, argument_34), 0x8011D158, 2);
        if (!set_up_refused) {
            BLOCK(0x8011D160, 33);
            actor->byte_0B() = value_15;
            start_at_rest(actor);
            CALL(in_stage_b.update_size_values(actor), 0x8011D1E4, 2);
            CALL(resident_80048894(actor), 0x8011D1EC, 2);
            if (answer) {
                BLOCK(0x8011D1F4, 9);
                actor->y() = scratch_1F8001A4;
                take_over_halves_56_and_58(actor);
            }
            JOIN(0x8011D218, 2);
            CALL(resident_800518FC(actor), 0x8011D220);
        }
        BLOCK(0x8011D220, 4);
        return frame.ret();
    }
}

struct Ending {
    s32 first_a3;
    Cell<u8> flags;  // the progress byte that takes the bit
    u8 flag_bit;
};

/// Hands its first part's word +0x40 to resident_80027144 at two heights; when resident_80040B48(127) answers 0 or
/// more, sets the progress bit and counts progress_800BFA31 up.
Answer end_object(Ending ending) {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<Springy> record{s1};
    constexpr Ref<Position> position{s0};
    constexpr Int answer{v0}, count{v0}, base{a0};
    constexpr Var<u8> flags{v1};
    constexpr u32 upper_half_of_base = 0x800C0000;  // readied in the delay slot of the test of the answer

    STORES(0x8011C9C8, 0x8011C9D0, 0x8011C9DC, 0x8011CA18, 0x8011CA5C, 0x8011CA6C, 0x8011CA80);
    ROUTINE(0x8011C9C4, 12) {
        frame.open();
        record = a0;
        position = record->position();
        CALL(resident_80027144(record->first_part()->word_40(), position, a2_value, ending.first_a3), 0x8011C9F4, 4);
        CALL(resident_80074590(value_12, 0, 0), 0x8011CA04, 9);
        {
            const u16 y = record->y();
            const Ptr<FirstPart> first_part = record->first_part();
            record->y() = y - y_offset_150;
            a0 = first_part->word_40();
        }
        CALL(resident_80027144(a0, position, a2_value, 44), 0x8011CA28, 4);
        CALL(resident_80074590(value_12, 0, 0), 0x8011CA38, 2);
        CALL(resident_80040B48(value_127), 0x8011CA40, 2);
        if (answer >= 0) {
            BLOCK(0x8011CA48, 10);
            // Both are addressed from area_number's address, which stays in a0.
            base = area_number.address;
            flags = ending.flags;
            count = progress_800BFA31;
            flags |= ending.flag_bit;
            count += 1;
            progress_800BFA31 = count;
            count &= 0xFF;
            ending.flags = flags;
            if (count >= count_for_call) {
                BLOCK(0x8011CA70, 3);
                CALL(resident_8004ED94(value_110, 65), 0x8011CA7C);
            }
        } else {
            base = upper_half_of_base;
        }
        BLOCK(0x8011CA7C, 7);
        record->main_state() = ended;
        return frame.ret(ended);
    }
}

}  // namespace

BODY(stage_a, func_8011C754, springy_object());
BODY(stage_a, func_8011C890, set_up_object());
BODY(stage_a, func_8011C9C4, end_object({-32732, progress_800BF9CD, 0x02}));

BODY(stage_b, func_8011CF80, linked_scale_behaviour());
BODY(stage_b, func_8011D13C, set_up_linked_scale_actor());
BODY(stage_b, func_8011D280, end_object({36, progress_800BF9CC, finished_once_bit}));
