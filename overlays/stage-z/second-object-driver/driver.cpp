// The second object driver: the object's driver, its start routine with the companion actor that it spawns, and its
// finishing routine.
#include "game/compare_tree.h"
#include "game/part.h"
#include "game/springy.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace stage_z::second_object {
namespace {

// The object that the driver drives has the springy object's record, as its swing and its variant switches read it;
// its linked record, the word at +0xC0, has the layout of that record's first part.
using springy::Springy;

/// Values of the object's +4: start, active, hand-over, and the state whose runs hand the record to resident_8007A624.
struct ObjectLife {
    enum : u8 { start, active, hand_over, handed_to_8007A624 };
};

enum State5 : u8 { state_0 = 0, state_3 = 3, state_4 = 4 };

constexpr Table<Address> hand_over_table{0x80109C5C};
constexpr int hand_over_count = 9;
constexpr u16 variant_82_bit = 0x20;  // in progress_800BFE56
constexpr int call_80051B70_a1 = 12, variant_81 = 81, variant_82 = 82;
constexpr int value_4096 = 4096, start_40 = 20;
constexpr u8 companion_drop_bit = 0x80;  // in progress_800BF9CC
/// What the finish hands resident_80027144 (a2, then a3 of each call) and resident_80074590, and what it subtracts
/// from y between.
constexpr int call_80027144_a2 = 2560, call_80027144_a3_36 = 36, call_80027144_a3_44 = 44, call_80074590_a0 = 12,
              y_change = 150;
constexpr int call_80040B48_a0 = 127, counter_for_8004ED94 = 10, call_8004ED94_a0 = 110;

// The routines that stage overlay Z holds for it.
constexpr Routine rest{0x8012761C}, oscillate{0x801279B4}, stay_held{0x80127C4C}, hop{0x80127D70}, swing{0x80127734};
constexpr Routine update_size_values{0x80127F7C}, take_variant_82{0x80127FD0}, take_variant_81{0x80128040};
constexpr Routine start{0x801274F8}, finish{0x80127C9C};

constexpr Int answer{v0};

Answer drive() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Springy> self{s0};
    constexpr Int state{v1}, take_variant_81_answer{s2};

    ROUTINE(0x80127340, 10) {
        frame.open();
        self = a0, take_variant_81_answer = 0;
        if ((state = self->main_state()) == ObjectLife::active) goto active;
        RUN(0x80127368, 0x80127398, section::pass_long_tree_of_four(state));
        SELECT(state)
        WHEN(ObjectLife::start) {
            BLOCK(0x801273A0, 2);
            CALL(start(self), 0x801273A8, 2);
        }
        WHEN(ObjectLife::hand_over) {
            BLOCK(0x80127488, 5);
            if ((state = self->state()) >= hand_over_count) goto epilogue;
            BLOCK(0x8012749C, 7);
            JUMP(hand_over_table[state])
            CASE(0x801274B8, 2) CALL(take_variant_82(self), 0x801274C0, 2);
            CASE(0x801274C8, 2) CALL(finish(self), 0x801274D0, 2);
            ALSO(0x801274E0);
            END_JUMP_WITH_WORD
        }
        WHEN(ObjectLife::handed_to_8007A624) {
            BLOCK(0x801274D8, 2);
            CALL(resident_8007A624(self), 0x801274E0);
        }
        goto epilogue;

    active:
        BLOCK(0x801273B0, 2);
        CALL(resident_8007778C(self), 0x801273B8, 4);
        if (!self->variant_flag()) goto clear_29;
        BLOCK(0x801273C8, 4);
        if (progress_800BF873) goto clear_29;
        BLOCK(0x801273D8, 4);
        if ((state = self->state()) == state_3) {
            BLOCK(0x80127438, 2);
            CALL(oscillate(self), 0x80127440, 2);
            goto after_state_routines;
        }
        BLOCK(0x801273E8, 2);
        if (state < state_4) {
            BLOCK(0x801273F0, 2);
            if (state == state_0) {
                BLOCK(0x80127414, 2);
                CALL(take_variant_81(self), 0x8012741C, 3);
                if ((take_variant_81_answer = answer) == 1) goto after_state_routines;
                BLOCK(0x80127428, 2);
                CALL(rest(self), 0x80127430, 2);
                goto after_state_routines;
            }
            BLOCK(0x801273F8, 2);
            goto after_state_routines;
        }
        BLOCK(0x80127400, 3);
        if (state == state_4) {
            BLOCK(0x80127448, 2);
            CALL(stay_held(self), 0x80127450);
        } else {
            BLOCK(0x8012740C, 2);
        }
    after_state_routines:
        BLOCK(0x80127450, 2);
        if (take_variant_81_answer) goto clear_29;
        BLOCK(0x80127458, 2);
        CALL(hop(self), 0x80127460, 2);
        CALL(swing(self), 0x80127468);
    clear_29:
        BLOCK(0x80127468, 4);
        a1 = self->byte_01();
        self->flag_29() = 0;
        if (a1) {
            BLOCK(0x80127478, 2);
            CALL(resident_800518FC(self), 0x80127480, 2);
        }
    epilogue:
        BLOCK(0x801274E0, 6);
        return frame.ret();
    }
}

/// Takes one of its two variants, sets itself up and spawns the companion actor; tried again at the next call while
/// resident_80051B70 answers nonzero.
Answer start_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Springy> self{s0};

    ROUTINE(0x801274F8, 8) {
        frame.open();
        self = a0;
        if (progress_800BFE56 & variant_82_bit) {
            BLOCK(0x80127518, 3);
            CALL(resident_80051B70(self, call_80051B70_a1, variant_82), 0x80127524, 2);
            if (answer) goto epilogue;
            BLOCK(0x8012752C, 2);
            self->variant_flag() = 1;
        } else {
            BLOCK(0x80127534, 4);
            CALL(resident_80051B70(self, call_80051B70_a1, variant_81), 0x80127544, 2);
            if (answer) goto epilogue;
            BLOCK(0x8012754C, 1);
            self->variant_flag() = 0;
        }
        JOIN(0x80127550, 31);
        {
            const u8 was = self->main_state();
            self->linked_record()->half_38() = value_4096;
            self->linked_record()->half_3A() = value_4096;
            self->half_64() = value_4096;
            self->half_66() = value_4096;
            self->half_BC() = value_4096;
            self->half_BA() = value_4096;
            self->half_B8() = value_4096;
            self->half_40() = start_40;
            self->kind_active_byte() = ActorFlag::bit_0x01;
            self->half_6C() = 0;
            self->swing_phase() = 0;
            self->half_78() = 0;
            self->half_7A() = 0;
            self->flag_29() = 0;
            self->contact_flag() = 0;
            self->byte_5E() = 0;
            self->byte_5F() = 0;
            self->main_state() = was + 1;
            self->linked_record()->half_3C() = u16(self->linked_record()->half_38());
        }
        CALL(update_size_values(self), 0x801275CC, 2);
        CALL(resident_80048750(self), 0x801275D4, 2);
        if (answer) {
            BLOCK(0x801275DC, 7);
            self->heading() = u16(scratch_1F8001A0);
            self->half_58() = scratch_1F8001A2 & 0xFFF;
        }
        JOIN(0x801275F8, 2);
        CALL(resident_800518FC(self), 0x80127600, 3);
        CALL(spawn_once_only_actor(self, 0), 0x8012760C);  // stage Z: creates "the companion actor"
    epilogue:
        BLOCK(0x8012760C, 4);
        return frame.ret();
    }
}

/// Two calls of resident_80027144 and resident_80074590 around a change of y by -150; then bit 0x80 of
/// progress_800BF9CC, which drops the companion off, and the counter progress_800BFA31.
Answer finish_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Springy> self{s1};

    ROUTINE(0x80127C9C, 12) {
        frame.open();
        self = a0;
        CALL(resident_80027144(self->linked_record()->word_40(), self->position(), call_80027144_a2,
                               call_80027144_a3_36),
             0x80127CCC, 4);
        CALL(resident_80074590(call_80074590_a0, 0, 0), 0x80127CDC, 9);
        self->y() = u16(self->y()) - y_change;
        CALL(resident_80027144(self->linked_record()->word_40(), self->position(), call_80027144_a2,
                               call_80027144_a3_44),
             0x80127D00, 4);
        CALL(resident_80074590(call_80074590_a0, 0, 0), 0x80127D10, 2);
        CALL(resident_80040B48(call_80040B48_a0), 0x80127D18, 2);
        if (answer >= 0) {
            BLOCK(0x80127D20, 10);
            progress_800BF9CC |= companion_drop_bit;
            if (u8(++progress_800BFA31) >= counter_for_8004ED94) {
                BLOCK(0x80127D48, 3);
                CALL(resident_8004ED94(call_8004ED94_a0, 65), 0x80127D54);
            }
        }
        BLOCK(0x80127D54, 7);
        self->main_state() = ObjectLife::handed_to_8007A624;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::second_object

BODY(stage_z, func_80127340, stage_z::second_object::drive());
BODY(stage_z, func_801274F8, stage_z::second_object::start_body());
BODY(stage_z, func_80127C9C, stage_z::second_object::finish_body());
