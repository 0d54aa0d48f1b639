// The fixed-point sequence of the actor set: the actor walks to a fixed point and faces a fixed way, fades three
// record bytes up, makes the calls that its flag bits ask for, and, where bit 0x200 of +0x17E asks for it, runs an
// inner sequence that creates a linked record and issues a request from the resident request table, waiting on
// each; then it turns to heading 0x800 and rests.
#include "game/actor_set.h"
#include "game/resources.h"

namespace stage_f_actor_set {
namespace {

/// The sequence's record: the actor-set actor and the three bytes that its fade writes together.
struct SequencedActor : ActorSetActor {
    FIELD(u8, fade_byte_18, 0x18)
    FIELD(u8, fade_byte_19, 0x19)
    FIELD(u8, fade_byte_1A, 0x1A)
};

/// Where a copy of the sequence keeps its two tables, and whether it makes the test of test_flag_bits itself.
struct FixedPointSequence {
    // Addresses of two jump tables of u32 entries, the first indexed by the sub-state and the
    // second by the inner step. Each stage passes its own pair.
    Address sub_state_handlers, inner_steps;
    bool tests_itself;
};

// These bound the indexes into the two jump tables. An index at or past its count goes to finish
// without reading the table, so a count has to change together with the table that it guards.
constexpr int sub_state_count = 12, inner_step_count = 5;
constexpr Routine test_flag_bits{0x8010CF30};

constexpr s16 point_x = 0x2215, point_z = 0x278B, effect_x_limit = 0x22C3;
constexpr int walk_frames = 16, object_state_4 = 4, object_state_2 = 2, change_state_a2 = 6;
constexpr int walk_turn = 0x40, turn = 0x80, heading_0x800 = 0x800;
constexpr int walk_effect = 8, walk_effect_a2 = -80;

constexpr u8 fading = 0x08, bits_for_id_10 = 0x03, bits_for_id_7 = 0x04, bits_for_id_5 = 0x30;
constexpr u8 faded = 0x80, fade_start = 0x20, fade_step = 8;
constexpr u8 bit_0x20 = 0x20;  // in flags_0D: set with the fade bytes, cleared when the fade is over
constexpr int id_2 = 2, id_10 = 10, id_7 = 7, id_5 = 5;
constexpr int call_80049E54_a1 = 0x10, fade_call_a0 = 8, fade_call_a1 = 5;
constexpr int after_fade_frames = 20, call_frames = 30, link_frames = 5;

constexpr u16 long_branch_bit =
    0x200;  // in flag_bits: inner step 0's long branch; its low four bits choose the request
constexpr int linked_a0 = 30, link_call_a0 = 55, link_call_a1 = 22, link_call_a2 = 30;
constexpr int call_8004ED94_a0 = 68;

// One bit for each of the two conditions of the progress and fade wait, so that a single compare
// with both tests them together.
enum DoneBits : u8 { matched = 1, fade_over = 2, both = 3 };

constexpr Ref<SequencedActor> self{s1};

/// The test of test_flag_bits, which the copies in stages G and I make in its place.
bool flag_bits_test() { return self->flag_bits_174() != 0 || (u16(self->flag_bits()) & long_branch_bit) != 0; }

void advance() { self->sub_state() = self->sub_state() + 1; }
void next_inner_step() { self->step() = self->step() + 1; }

// The three bytes are kept equal. The fade itself counts only in fade_byte_18 and then copies it
// to the other two.
void set_fade(u8 level) {
    self->fade_byte_18() = level;
    self->fade_byte_1A() = level;
    self->fade_byte_19() = level;
}

/// The request table's entry that the low four bits of the flag bits name: its first word shifted right 11, and the
/// second word less the first.
void choose_request() {
    // Entries are 8 bytes long and the index runs from 0 to 15. Flag bits of 0x203 pick entry 3,
    // at request_table + 24; if its words are 0x1800 and 0x2800, a1 is 3 and a2 is 0x1000. The
    // start is thus in units of 2048, while the length is not scaled.
    const u32 entry = request_table + 8 * u32(self->flag_bits() & 0x0F);
    const u32 first = at<u32>(entry), second = at<u32>(entry + 4);
    a0 = resource_ptr_table[47], a1 = first >> 11, a2 = second - first;
}

Answer fixed_point_sequence(FixedPointSequence copy) {
    constexpr Frame frame{48, 32, s1, ra, s2, s0};
    // Several names share a register: dx, done and linked are all s0, and answer and frames are
    // both v0. Writing one destroys the others, and a v0 name has to be used before the next call
    // returns its own value there.
    constexpr Int dx{s0}, dz{s2}, done{s0}, linked{s0}, index{v1}, answer{v0}, frames{v0};
    constexpr LocalRecord<Position> effect_position{16};
    constexpr Ref<Actor> linked_record{v0};

    ROUTINE(0x8010F28C, 10) {
        frame.open();
        self = a0;
        if (u32(index = self->sub_state()) >= sub_state_count) goto finish;
        BLOCK(0x8010F2B4, 8);
        JUMP(Table<u32>{copy.sub_state_handlers}[index])
        CASE(0x8010F2D4, 2) {
            // Sets out for the point, or, while the object gate byte is 1, lets the predicate choose where the
            // sequence goes on.
            CALL(resident_80076D68(self), 0x8010F2DC, 6);
            action_done = 0;
            if (object_gate_byte != object_gate_1) goto aim;
            BLOCK(0x8010F2F4, 3);
            if (copy.tests_itself) {
                // Leaves the result in v0, just as the call of test_flag_bits does, so the choice
                // below serves both kinds of copy.
                v0 = flag_bits_test() ? 1 : 0;
                goto at_0x8010F300;
            }
            CALL(test_flag_bits(self), 0x8010F300, 3);
            // A nonzero answer goes on at sub-state 2, past the walk; zero goes to 10, past the
            // fade, the calls and the inner sequence as well.
            v1 = 2;
            if (answer) goto choose;
            BLOCK(0x8010F30C, 1);
            v1 = 10;
        choose:
            JOIN(0x8010F310, 2);
            self->sub_state() = v1;
            goto finish;
        aim:
            BLOCK(0x8010F318, 10);
            // The difference is cut to a signed 16-bit value, so a point behind the actor gives a
            // negative step: from z 0x2800, dz is -0x75.
            dz = s16(point_z - u16(self->z()));
            dx = s16(point_x - u16(self->x()));
            CALL(resident_atan2(-s32(dz), dx), 0x8010F340, 18);
            self->goal_heading() = v0 & 0xFFF;
            // The divisor has to equal walk_frames. With dx 0x100 the step is 0x1000; the walk
            // adds it shifted left 8, so 16 calls add 0x1000000, which is dx << 16. As 256 is a
            // multiple of 16, the division leaves no remainder and the walk does not fall short.
            self->step_x() = (dx << 8) / 16;
            self->step_z() = (dz << 8) / 16;
            self->frame_countdown() = walk_frames;
            CALL(resident_object_change_state(self, object_state_4, change_state_a2), 0x8010F388, 3);
            advance();
            goto finish;
        }
        CASE(0x8010F394, 2) {
            CALL(resident_80076D68(self), 0x8010F39C, 4);
            CALL(resident_angle_approach(self->goal_heading(), self->heading(), walk_turn), 0x8010F3AC, 14);
            self->heading() = v0;
            self->fine_x() += self->step_x() << 8;
            self->fine_z() += self->step_z() << 8;
            // Tested before the decrement, so the countdown reads 16, 12, 8 and 4 on the calls
            // that pass. That makes at most four effects in a walk, fewer if x is still above the
            // limit.
            if (self->frame_countdown() & 3) goto count_down;
            BLOCK(0x8010F3E4, 3);
            if (self->x() > effect_x_limit) goto count_down;
            BLOCK(0x8010F3F0, 12);
            effect_position->x() = self->x();
            effect_position->y() = u16(self->y()) + u16(self->effect_height());
            effect_position->z() = self->z();
            CALL(resident_8003116C(walk_effect, word(effect_position), walk_effect_a2), 0x8010F420);
        count_down:
            BLOCK(0x8010F420, 6);
            if (u16(--self->frame_countdown()) != 0) goto finish;
            BLOCK(0x8010F438, 7);
            advance();
            CALL(resident_object_change_state(self, object_state_2, change_state_a2), 0x8010F454, 2);
            goto finish;
        }
        CASE(0x8010F45C, 2) {
            CALL(resident_80076D68(self), 0x8010F464, 4);
            CALL(resident_angle_approach(0, self->heading(), turn), 0x8010F474, 4);
            self->heading() = v0;
            if (u16(v0) != 0) goto finish;
            BLOCK(0x8010F484, 7);
            self->step() = 0;
            advance();
            // Without the fading bit the three bytes are left alone, and the next sub-state counts
            // the fade as over at once.
            if (!(self->flag_bits_174() & fading)) goto finish;
            BLOCK(0x8010F4A0, 8);
            set_fade(fade_start);
            self->flags_0D() |= bit_0x20;
            goto finish;
        }
        CASE(0x8010F4C0, 2) {
            // Waits for the progress byte to match the actor's half_16E and for the fade to have reached 0x80.
            CALL(resident_80076D68(self), 0x8010F4C8, 6);
            // Built anew on every call, so both conditions have to hold in the same call; a match
            // seen earlier is not remembered.
            done = 0;
            if (progress_800BF87D == self->half_16E()) goto progress_matched;
            BLOCK(0x8010F4E0, 5);
            CALL(resident_80049E54(self, call_80049E54_a1), 0x8010F4F4, 4);
            if (self->frame_countdown() & 0x0F) goto fade;
            BLOCK(0x8010F504, 4);
            CALL(resident_80074590(fade_call_a0, fade_call_a1, 0), 0x8010F514, 2);
            goto fade;
        progress_matched:
            BLOCK(0x8010F51C, 1);
            done = matched;
        fade:
            JOIN(0x8010F520, 4);
            if (!(self->flag_bits_174() & fading)) goto not_fading;
            BLOCK(0x8010F530, 6);
            // Starting from 0x20 in steps of 8, the byte reaches 0x80 on the 12th call (0x20 + 12
            // * 8), and its top bit ends the fade.
            if (!((self->fade_byte_18() += fade_step) & faded)) goto copy_fade;
            BLOCK(0x8010F548, 5);
            done |= fade_over;
            self->flags_0D() &= ~bit_0x20;
            CALL(resident_80058304(self, id_2), 0x8010F55C, 2);
            // Puts the byte back to 0x80. If the progress byte has not matched yet, the next call
            // adds 8 again, finds the top bit set in 0x88 and comes back here, so the level holds
            // and fade_over is set each time. Without this the byte would climb on and wrap past
            // 0xFF, losing the bit.
            self->fade_byte_18() = faded;
        copy_fade:
            JOIN(0x8010F564, 4);
            {
                const u8 level = self->fade_byte_18();
                self->fade_byte_1A() = level;
                self->fade_byte_19() = level;
            }
            goto done_test;
        not_fading:
            BLOCK(0x8010F574, 1);
            done |= fade_over;
        done_test:
            JOIN(0x8010F578, 8);
            if (done != both) goto finish;
            self->step() = 0;
            self->frame_countdown() = after_fade_frames;
            advance();
            goto finish;
        }
        CASE(0x8010F598, 2) {
            CALL(resident_80076D68(self), 0x8010F5A0, 6);
            // Decrements first, so the 20 set before runs out on the 20th call. The next waits
            // test first and decrement after: 30 there takes 30 calls to count down and acts on
            // the 31st.
            if (u16(--self->frame_countdown()) != 0) goto finish;
            BLOCK(0x8010F5B8, 4);
            // If none of these bits is set the countdown stays at 0, and the following sub-state
            // does not wait. The same holds for the id_7 and id_5 calls.
            if (self->flag_bits_174() & bits_for_id_10) {
                BLOCK(0x8010F5C8, 4);
                CALL(resident_80058304(self, id_10), 0x8010F5D8, 2);
                self->frame_countdown() = call_frames;
            }
            JOIN(0x8010F5E0, 3);
            advance();
            goto finish;
        }
        CASE(0x8010F5EC, 2) {
            CALL(resident_80076D68(self), 0x8010F5F4, 4);
            frames = u16(self->frame_countdown());
            if (frames == 0) goto id_7_wait;
            BLOCK(0x8010F604, 2);
            self->frame_countdown() = frames - 1;
            goto finish;
        id_7_wait:
            BLOCK(0x8010F60C, 3);
            if (self->flag_bits_174() & bits_for_id_7) {
                BLOCK(0x8010F618, 2);
                CALL(resident_80058304(self, id_7), 0x8010F620, 2);
                self->frame_countdown() = call_frames;
            }
            JOIN(0x8010F628, 3);
            advance();
            goto finish;
        }
        CASE(0x8010F634, 2) {
            CALL(resident_80076D68(self), 0x8010F63C, 4);
            frames = u16(self->frame_countdown());
            if (frames == 0) goto id_5_wait;
            BLOCK(0x8010F64C, 2);
            self->frame_countdown() = frames - 1;
            goto finish;
        id_5_wait:
            BLOCK(0x8010F654, 3);
            if (self->flag_bits_174() & bits_for_id_5) {
                BLOCK(0x8010F660, 2);
                CALL(resident_80058304(self, id_5), 0x8010F668, 2);
                self->frame_countdown() = call_frames;
            }
            JOIN(0x8010F670, 3);
            advance();
            goto finish;
        }
        CASE(0x8010F67C, 4) {
            // Relies on the step being 0 on entry, which the end of the fade wait sees to.
            if (u32(index = self->step()) >= inner_step_count) goto finish;
            BLOCK(0x8010F68C, 8);
            JUMP(Table<u32>{copy.inner_steps}[index])
            CASE(0x8010F6AC, 4) {
                // The long branch starts the resident routines and the linked record; the short one moves the sequence
                // on.
                frames = u16(self->frame_countdown());
                // On the first pass this is the wait left over from the id_5 call, 30 frames if
                // that call was made and none otherwise.
                if (frames == 0) goto start;
                BLOCK(0x8010F6BC, 2);
                self->frame_countdown() = frames - 1;
                goto finish;
            start:
                BLOCK(0x8010F6C4, 4);
                // With the bit clear the whole inner sequence is skipped, and the outer sub-state
                // advances from inner step 0.
                if (self->flag_bits() & long_branch_bit) goto long_branch;
                BLOCK(0x8010F6D4, 2);
                goto advance_sequence;
            long_branch:
                BLOCK(0x8010F6DC, 4);
                self->byte_6F() = 0;
                self->kind_active_byte() |= 6;
                progress_800BF88F = 0;
                CALL(resident_80067EF4(self), 0x8010F6EC, 2);
                CALL(resident_8001CF2C(), 0x8010F6F4, 5);
                next_inner_step();
                CALL(resident_80076D68(self), 0x8010F708, 3);
                CALL(resident_800310F4(linked_a0, 0), 0x8010F714, 3);
                // Moved to s0 because the call of resident_80074590 below comes before the record
                // is stored.
                linked = v0;
                if (linked != 0) {
                    BLOCK(0x8010F720, 3);
                    linked.as<Actor>()->byte_28() |= 0x80;
                }
                JOIN(0x8010F72C, 4);
                CALL(resident_80074590(link_call_a0, link_call_a1, link_call_a2), 0x8010F73C, 4);
                // Stored even when it is zero; the last inner step tests for that before it writes
                // to the record.
                self->linked_record() = linked.as<Actor>();
                self->frame_countdown() = link_frames;
                goto finish;
            advance_sequence:
                BLOCK(0x8010F74C, 3);
                advance();
                goto finish;
            }
            CASE(0x8010F758, 2) {
                CALL(resident_80076D68(self), 0x8010F760, 4);
                frames = u16(self->frame_countdown());
                if (frames == 0) goto clear_shown_flag;
                BLOCK(0x8010F770, 2);
                self->frame_countdown() = frames - 1;
                goto finish;
            clear_shown_flag:
                BLOCK(0x8010F778, 3);
                self->shown_flag() = 0;
                next_inner_step();
                goto finish;
            }
            CASE(0x8010F784, 4) {
                // a0 still holds the actor from the entry.
                if (!resident_801FE0E0) goto next_step;
                // While resident_801FE0E0 is nonzero the step stays here and repeats this call.
                // Once it is zero, control jumps into the tail of the next case, which only
                // advances the step, so the request goes out on the following call.
                BLOCK(0x8010F794, 3);
                CALL(resident_8001CF2C(self), 0x8010F7A0, 2);
                goto finish;
            }
            CASE(0x8010F7A8, 16) {
                choose_request();
                CALL(resident_80044CD4(a0, a1, a2), 0x8010F7E8, 2);
                // An answer of 0 keeps the step, so the same request is worked out and issued
                // again on the next call.
                if (answer == 0) goto finish;
            next_step:
                BLOCK(0x8010F7F0, 5);
                next_inner_step();
                goto finish;
            }
            CASE(0x8010F804, 4) {
                // Holds the inner sequence, with shown_flag still 0, until this byte becomes
                // nonzero.
                if (!scratch_1F80019B) goto finish;
                BLOCK(0x8010F814, 4);
                linked_record = self->linked_record();
                if (word(linked_record) != 0) {
                    BLOCK(0x8010F824, 2);
                    linked_record->byte_04() = 2;
                    linked_record->byte_05() = 0;
                }
                JOIN(0x8010F82C, 3);
                CALL(resident_80057FD4(self), 0x8010F838, 8);
                self->shown_flag() = 1;
                self->kind_active_byte() = 3;
                if (object_gate_byte == object_gate_1) goto call_8004ED94;
                BLOCK(0x8010F858, 4);
                CALL(resident_80074F24(area_number), 0x8010F868);
            call_8004ED94:
                BLOCK(0x8010F868, 3);
                CALL(resident_8004ED94(call_8004ED94_a0, 65), 0x8010F874, 2);
                // Shares the tail of the turning case: the inner step returns to 0 and the outer
                // sub-state moves on.
                goto clear_step_and_advance;
            }
            END_JUMP
        }
        CASE(0x8010F87C, 4) {
            CALL(resident_object_change_state(self, object_state_2, change_state_a2), 0x8010F88C, 4);
            // Only a gate byte of 1 leads through the turn to heading 0x800. Otherwise the
            // sequence goes straight to sub-state 10 and the heading is left as it is.
            if (object_gate_byte != object_gate_1) goto sub_state_10;
            BLOCK(0x8010F89C, 3);
            advance();
            goto finish;
        sub_state_10:
            BLOCK(0x8010F8A8, 4);
            self->sub_state() = 10;
            goto finish;
        }
        CASE(0x8010F8B8, 2) {
            CALL(resident_80076D68(self), 0x8010F8C0, 4);
            CALL(resident_angle_approach(heading_0x800, self->heading(), turn), 0x8010F8D0, 5);
            self->heading() = v0;
            if (self->heading() != heading_0x800) goto finish;
        clear_step_and_advance:
            BLOCK(0x8010F8E4, 6);
            self->step() = 0;
            advance();
            goto finish;
        }
        CASE(0x8010F8FC, 4) {
            // With the gate byte at 1 the actor advances to its resting sub-state. Otherwise the
            // byte is cleared and the sub-state stays at 10, so later calls set action_done again
            // until the gate byte is 1.
            if (object_gate_byte == object_gate_1) goto advance_first;
            BLOCK(0x8010F90C, 3);
            object_gate_byte = 0;
            goto set_action_done;
        advance_first:
            BLOCK(0x8010F918, 4);
            advance();
        set_action_done:
            JOIN(0x8010F928, 3);
            action_done = 1;
            JOIN(0x8010F934, 2);
            CALL(resident_80076D68(self), 0x8010F93C);
        }
        // A second way into the case above, past the write of action_done: entered here, a call
        // does nothing but run resident_80076D68.
        ALSO(0x8010F934);
        END_JUMP
    finish:
        BLOCK(0x8010F93C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_actor_set

BODY(stage_f, func_8010F28C, stage_f_actor_set::fixed_point_sequence({0x801091A8, 0x801091D8, false}));
BODY(stage_g, func_8010C8E4, stage_f_actor_set::fixed_point_sequence({0x80109008, 0x80109038, true}));
BODY(stage_i, func_8010D750, stage_f_actor_set::fixed_point_sequence({0x80109068, 0x80109098, true}));
