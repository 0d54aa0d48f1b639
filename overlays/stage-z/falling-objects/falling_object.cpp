// A falling object of the populator: it falls until a flag in its record holds it, with a landing impact when it is
// held at a speed of 256 or more; its break-up calls place_record and then spawn_kind_3_or_5 three times, each call
// taking a child record; the drop-in case moves alike.
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace {

// This is the record that both routines below work on. vertical_speed_50 counts sixteenths of a y
// unit per call, and falling makes y larger. reference_level is the record's own copy of
// scratch_reference_level, taken at set-up and again when a fall step is stopped, then handed to
// the next step's resident_800455C0 call.
struct FallingObject : Actor {
    FIELD(u8, drop_in_sub_state, 0x05)  // the sub-state of the drop-in case
    FIELD(u8, hold, 0x29)               // Hold bits
    FIELD(s16, vertical_speed_50, 0x50)
    FIELD(u8, byte_5F, 0x5F)
    FIELD(s16, reference_level, 0x60)
    FIELD(s16, half_62, 0x62)
    FIELD(s16, call_suppression, 0x66)
    FIELD(u8, byte_BE, 0xBE)
    FIELD(u8, skips_8007778C_call, 0xBF)  // nonzero skips the call only while the zone selector is below 3
};

// bit_80 stops the fall step as well as the speed gain. bit_40, which take_reference_level sets
// after the step has been taken, stops just the speed gain. Both are cleared at the end of each
// active or drop-in call, so a hold lasts one call unless it is raised again.
struct Hold {
    enum : u8 { bit_40 = 0x40, bit_80 = 0x80, held = 0xC0 };  // held: either bit set
};

// The values index the jump table, so their order is fixed by it. Set-up reaches active by adding
// 1, which also relies on these two being neighbours.
enum Case : u8 { set_up, active, break_up, removal, drop_in, case_count };
enum DropIn : u8 { sub_state_0, sub_state_1 };

constexpr Table<u32> cases{0x80109DBC};
constexpr u16 drop_in_bit = 0x20;  // of progress_800BFE56
constexpr int resident_80051B70_a1 = 12, resident_80051B70_a2 = 33;
// A call moves y by 16 plus a sixteenth of the speed. From rest, speed 256 takes 8 unheld calls (8
// * 32) and the limit of 4096 takes 128, at which point a step is 16 + 256 = 272.
constexpr s32 fall_step = 16, speed_step = 32, speed_limit = 4096, impact_speed = 256;
constexpr int break_up_a0 = 136, first_n = 3;  // the spawner makes kind 5 from n = 3 on
constexpr int copy_y_added = 160, resident_8003116C_a0 = 13, resident_8003116C_a2 = -100, landing_a0 = 50;
constexpr int byte_02_47 = 47, byte_02_47_a1 = -5, other_a1 = -8;

// landing_routine is landing_routine_body at the end of this file, reached by address, so this
// number and the one in its ROUTINE and BODY lines must agree.
constexpr Routine landing_routine{0x8012B188}, place_record{0x80113294}, spawn_kind_3_or_5{0x801327F8};

// The helpers read this register instead of taking a parameter, so a caller must have put the
// record in s0 first.
constexpr Ref<FallingObject> self{s0};
// Both names are the same register: loading the speed destroys the last call's answer, and a
// further call may destroy the speed. Test an answer before touching speed.
constexpr Int answer{v0}, speed{v0};

/// Takes the fall step, and sets the arguments of resident_800455C0.
/// The new y is stored in the delay slot of the resident_800455C0 call, after its arguments are read.
void take_fall_step() {
    const u16 y = u16(self->y());
    // With y 1000 and speed 64 this gives 1000 + 16 + 4 = 1020. The constant 16 means that an
    // object at rest still steps down on each call and so is tested again.
    const u16 fallen = y + fall_step + (self->vertical_speed_50() >> 4);
    a0 = self, a1 = 0;
    a2 = s16(u16(self->extents(3)) - u16(self->extents(2)));
    a3 = self->reference_level();
    self->y() = fallen;
}

// Call this once resident_800455C0 has answered 1 and resident_80049674 has run. The OR leaves
// bit_80 as it was.
void take_reference_level() {
    self->reference_level() = scratch_reference_level;
    self->hold() = self->hold() | Hold::bit_40;
}

// Each call runs one case, picked by the main state. Set-up goes to active or drop-in, drop-in
// ends in active, and break-up goes to removal; no line here moves an object into break-up, so
// that state is written from elsewhere.
Answer falling_object() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{v1}, sub_state{s1};

    ROUTINE(0x8012B824, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        // A state of 5 or more leaves here, before it could index past the table's five entries.
        if (word(main_state) >= case_count) goto exit;
        BLOCK(0x8012B84C, 7);
        JUMP(cases[main_state])
        CASE(0x8012B868, 4) {
            CALL(resident_80051B70(self, resident_80051B70_a1, resident_80051B70_a2), 0x8012B878, 2);
            // A nonzero answer leaves the main state at set-up, so the next call starts again from
            // the top.
            if (answer) goto exit;
            BLOCK(0x8012B880, 12);
            self->kind_active_byte() = ActorFlag::bit_0x01;
            set_extents(self, 160, 320, 160, 320);
            self->half_58() = 0;
            self->heading() = 0;
            self->half_54() = 0;
            CALL(resident_8004766C(self), 0x8012B8B0, 2);
            // A zero answer also leaves the main state unchanged, so the steps above may run
            // several times before set-up completes; anything added there must bear repeating.
            if (!answer) goto exit;
            BLOCK(0x8012B8B8, 2);
            CALL(resident_80049760(self), 0x8012B8C0, 8);
            {
                const s16 reference = scratch_reference_level;
                self->half_62() = 0;
                self->byte_BE() = 0;
                self->reference_level() = reference;
            }
            CALL(resident_8004130C(self, 0), 0x8012B8E0, 2);
            CALL(resident_800517F8(self), 0x8012B8E8, 10);
            self->half_44() = 0;
            self->half_4A() = 0;
            self->byte_5F() = 0;
            self->hold() = 0;
            if (progress_800BFE56 & drop_in_bit) {
                BLOCK(0x8012B924, 2);
                self->main_state() = drop_in;
                goto exit;
            }
            JOIN(0x8012B910, 5);
            ++self->main_state();
        }
        CASE(0x8012B92C, 4) {
            if (self->skips_8007778C_call()) {
                BLOCK(0x8012B93C, 5);
                if (zone_selector < 3) goto push_step;
            }
            BLOCK(0x8012B950, 2);
            CALL(resident_8007778C(self), 0x8012B958);
        push_step:
            BLOCK(0x8012B958, 2);
            CALL(push_if_in_current_zone(self), 0x8012B960, 2);
            // On a zero answer the object stays where it is with its speed kept: the fall, the
            // speed change and resident_800517F8 are skipped, and just byte_5F and the hold are
            // cleared.
            if (!answer) goto cleared;
            BLOCK(0x8012B968, 2);
            CALL(resident_8004766C(self), 0x8012B970, 5);
            if (!(self->hold() & Hold::bit_80)) {
                BLOCK(0x8012B984, 15);
                take_fall_step();
                CALL(resident_800455C0(), 0x8012B9C0, 3);
                if (answer == 1) {
                    BLOCK(0x8012B9CC, 2);
                    CALL(resident_80049674(self), 0x8012B9D4, 7);
                    take_reference_level();
                }
            }
            JOIN(0x8012B9F0, 5);
            // This test comes after the fall step so that a bit_40 raised a few lines above
            // already counts in the same call.
            if (!(self->hold() & Hold::held)) {
                BLOCK(0x8012BA2C, 9);
                speed = s16(self->vertical_speed_50() + speed_step);
                self->vertical_speed_50() = speed;
                if (speed >= speed_limit) {
                    BLOCK(0x8012BA50, 1);
                    self->vertical_speed_50() = speed_limit;
                }
                goto call_800517F8;
            }
            JOIN(0x8012BA04, 4);
            speed = self->vertical_speed_50();
            if (speed == 0) goto call_800517F8;
            BLOCK(0x8012BA14, 2);
            // After 8 unheld calls from rest the speed is 256 and the landing routine runs; after
            // 7 it is 224 and the object stops without it.
            if (speed >= impact_speed) {
                BLOCK(0x8012BA1C, 2);
                CALL(landing_routine(self), 0x8012BA24);
            }
            BLOCK(0x8012BA24, 2);
            // With the speed at zero, later held calls leave at the test above, so one landing
            // gives one impact.
            self->vertical_speed_50() = 0;
        call_800517F8:
            BLOCK(0x8012BA54, 2);
            CALL(resident_800517F8(self), 0x8012BA5C);
        cleared:
            BLOCK(0x8012BA5C, 2);
            self->byte_5F() = 0;
            goto clear_hold;
        }
        CASE(0x8012BA64, 3) {
            // place_record adds 6 to the number it is given, so a byte_5E of 2 asks
            // resident_8004C0E4 for 8.
            CALL(place_record(self, self->byte_5E()), 0x8012BA70, 4);
            CALL(resident_80074590(break_up_a0, 0, 0), 0x8012BA80, 3);
            CALL(spawn_kind_3_or_5(self, first_n), 0x8012BA8C, 3);
            CALL(spawn_kind_3_or_5(self, first_n + 1), 0x8012BA98, 3);
            CALL(spawn_kind_3_or_5(self, first_n + 2), 0x8012BAA4, 3);
            // The break-up takes a single call, because the state moves on whatever the spawns
            // answered.
            self->main_state() = removal;
        }
        CASE(0x8012BAB0, 2) {
            CALL(resident_8007A624(self), 0x8012BAB8, 2);
        }
        CASE(0x8012BAC0, 4) {
            sub_state = self->drop_in_sub_state();
            if (sub_state == sub_state_0) {
                BLOCK(0x8012BAE0, 2);
                self->drop_in_sub_state() = sub_state_1;
                goto clear_hold;
            }
            JOIN(0x8012BAD0, 2);
            if (sub_state != sub_state_1) {
                BLOCK(0x8012BAD8, 2);
                goto clear_hold;
            }
            BLOCK(0x8012BAE8, 2);
            // Unlike the active case, this one ignores the answer and goes on to fall.
            CALL(push_if_in_current_zone(self), 0x8012BAF0, 2);
            CALL(resident_8004766C(self), 0x8012BAF8, 5);
            if (!(self->hold() & Hold::bit_80)) {
                BLOCK(0x8012BB0C, 15);
                take_fall_step();
                CALL(resident_800455C0(), 0x8012BB48, 2);
                // sub_state is 1 on this path and sits in s1, which is kept across calls, so this
                // is the same test as the active case's comparison with 1.
                if (answer == sub_state) {
                    BLOCK(0x8012BB50, 2);
                    CALL(resident_80049674(self), 0x8012BB58, 7);
                    take_reference_level();
                }
            }
            JOIN(0x8012BB74, 5);
            if (self->hold() & Hold::held) {
                BLOCK(0x8012BB88, 2);
                self->vertical_speed_50() = 0;  // in the call's delay slot
                CALL(resident_800517F8(self), 0x8012BB90, 3);
                // A drop-in ends at its first hold, whatever the speed, and without the landing
                // routine.
                self->main_state() = active;
                goto clear_hold;
            }
            BLOCK(0x8012BB9C, 9);
            speed = s16(self->vertical_speed_50() + speed_step);
            self->vertical_speed_50() = speed;
            if (speed >= speed_limit) {
                BLOCK(0x8012BBC0, 1);
                self->vertical_speed_50() = speed_limit;
            }
        clear_hold:
            JOIN(0x8012BBC4, 1);
            // The active case jumps here too. Without this clearing, one hold would keep the
            // object from gaining speed for good.
            self->hold() = 0;
        }
        END_JUMP_WITH_WORD
    exit:
        JOIN(0x8012BBC8, 5);
        return frame.ret();
    }
}

/// The landing impact: resident_8003116C at a copy of the position whose y is 160 larger, then resident_80074590,
/// which a nonzero +0x66 suppresses once when +0x02 is 47.
Answer landing_routine_body() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr LocalRecord<Position> position_copy{16};

    ROUTINE(0x8012B188, 17) {
        frame.open();
        self = a0;
        position_copy->fine_x() = a3 = self->fine_x();
        position_copy->fine_y() = self->fine_y();
        position_copy->fine_z() = self->fine_z();
        // The 160 goes to the integer half of the stack copy, so the object's own y and the copy's
        // fraction stay as they were.
        position_copy->y() = u16(position_copy->y()) + copy_y_added;
        CALL(resident_8003116C(resident_8003116C_a0, word(position_copy), resident_8003116C_a2), 0x8012B1CC, 4);
        if (self->byte_02() == byte_02_47) {
            BLOCK(0x8012B1DC, 4);
            // Just the second call is skipped here; resident_8003116C has already run.
            if (self->call_suppression()) {
                BLOCK(0x8012B1EC, 2);
                self->call_suppression() = 0;
                goto exit;
            }
            BLOCK(0x8012B1F4, 1);
            a1 = byte_02_47_a1;
        } else {
            a1 = other_a1;
        }
        BLOCK(0x8012B1F8, 2);
        a0 = landing_a0, a2 = 0;
        CALL(resident_80074590(), 0x8012B200);
    exit:
        BLOCK(0x8012B200, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8012B824, falling_object());
BODY(stage_z, func_8012B188, landing_routine_body());
