// Two objects whose motion area_section chooses: one hovers on a sine bob and, by section, sinks away or turns toward
// ref_position; the other is launched on an arc, and in section 5 can also ride the anchor record at a fixed offset
// and is launched for a fixed number of frames. Both are set up alike, from tables chosen by the section.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/stage-k/routines.h"

namespace stage_k::hover_and_launch {
namespace {

// Both routines below compare the sub-state and move it on only by adding 1, so a section's steps
// run in order and do not repeat unless the byte is written from elsewhere. Set-up leaves the byte
// as it finds it.
struct SectionObject : Actor {
    FIELD(u8, section_sub_state, 0x05)  // the sub-state that the section steps test
    FIELD(u16, half_60, 0x60)           // 0 at set-up
};

struct HoverObject : SectionObject {
    // Grows by 64 a frame and wraps as a 16-bit value. It shares offset 0x50 with the other kind's
    // y offset and acceleration, so a record must be read through the type of its own routine.
    FIELD(u16, bob_phase, 0x50)
};

// The half at 0x50 has two uses in turn: the y part of the anchor offset during the ride, then the
// acceleration. Launching stores 256 there, so the captured offset is no longer whole after a
// launch and must be taken again before another ride.
struct LaunchObject : SectionObject {
    // Set and counted down in section 5 alone; the section 4 flight ends by height and leaves it
    // untouched.
    FIELD(s16, flight_frames, 0x40)
    NESTED(ShortVector, anchor_offset, 0x4E)  // from the anchor record, while it rides
    FIELD(u16, anchor_offset_x, 0x4E)
    FIELD(u16, anchor_offset_y, 0x50)
    FIELD(u16, anchor_offset_z, 0x52)
    FIELD(s16, vertical_acceleration, 0x50)  // the same half, from the launch on
    FIELD(u8, byte_5E, 0x5E)                 // nonzero: the running step skips resident_8004190C
};

/// The sections that have a step of their own; in the others the running step is only the resident calls (and the
/// hovering object's bob).
enum Section : u8 { section_4 = 4, section_5 = 5 };

/// What the two kinds' set-ups take: a1 to a3 of resident_800519E0, which accepts the object, the resource word, the
/// section's heading and state table, and a1 of resident_object_set_state_table and of resident_80041718.
struct SectionKind {
    s32 accept_a1;
    // This and the resource below are table cells, not values: the word is read when the set-up
    // uses it, so the resource table must be filled by then.
    Cell<u32> accept_a2;
    Address accept_a3;
    Cell<u32> resource;
    // Both tables are indexed by area_section: halfwords here, words in the state tables. In both
    // kinds the headings start 24 bytes after the state tables, which leaves room for six words,
    // so the section must be 0 to 5. For section 5 the hover kind reads its heading at 0x80115CBE
    // and its state table at 0x80115CB0.
    Table<u16> headings;
    Table<u32> state_tables;
    Address state_table_a1;
    s32 call_80041718_a1;
};

constexpr SectionKind hover_kind{.accept_a1 = 12,
                                 .accept_a2 = resource_ptr_table[18],
                                 .accept_a3 = resident_800A4BC8,
                                 .resource = resource_ptr_table[19],
                                 .headings = {0x80115CB4},
                                 .state_tables = {0x80115C9C},
                                 .state_table_a1 = 0x8011B154,
                                 .call_80041718_a1 = 0};
constexpr SectionKind launch_kind{.accept_a1 = 15,
                                  .accept_a2 = resource_ptr_table[37],
                                  .accept_a3 = 0x80117868,
                                  .resource = resource_ptr_table[14],
                                  .headings = {0x80116050},
                                  .state_tables = {0x80116038},
                                  .state_table_a1 = state_table_8011A738,
                                  .call_80041718_a1 = 9};

// The sink step lowers the y number, the same direction as the launch's first motion. The end is
// tested with "at or above -2099", so the step that passes it is the last: from -2096 y goes to
// -2104 and the sinking stops there.
constexpr s16 bob_step = 64, sinking_end_y = -2099, sink_step = 8;
// Vertical velocity is shifted left by 8 into a 16.16 position, so -8192 is 32 units a frame and
// 256 changes that by one unit each frame. Undisturbed, the velocity reaches zero after 32 frames,
// with y 528 lower than at the start.
constexpr s16 launch_speed = 3072, launch_vertical_velocity = -8192, launch_acceleration = 256, flight_end_y = -1200;
// Thirty frames end the timed flight just short of its turning point: y has changed by -525 and
// the velocity has come to -512, two units a frame.
constexpr s16 timed_flight_frames = 30, anchored_raise = 20;
// Set-up keeps bit 6, sets bit 7 and clears the six low bits: 0x45 becomes 0xC0. The last mask
// does the reverse, dropping the two high bits and keeping the low six.
constexpr u8 kept_flag_bits = 0xC0, set_up_flag_bit = 0x80, clear_bits_6_and_7 = 0x3F;

/// The set-up's first steps, which both kinds share: resident_800519E0, then the section's heading and state table, and
/// the kind's resident_80041718 argument. done(false) while resident_800519E0 answers nonzero.
/// RUN(first, first + 0x58, ...), first being the return of the resident_800519E0 call.
template <class Object>
Answer take_section_set_up(Ref<Object> self, Int base, const SectionKind& kind) {
    SECTION(0) {
        // The callers pass s1 as base, the register that also holds their main state. The state is
        // therefore lost from here on, and both callers read it back from the record when they
        // move it on.
        base = resource_ptr_table.address;
        CALL(resident_800519E0(self, kind.accept_a1, kind.accept_a2, kind.accept_a3), 0x00, 2);
        // The caller then leaves with the main state unchanged, so the whole set-up is tried again
        // on the next frame. Nothing after this point may be assumed done until the call answers
        // zero.
        if (v0 != 0) return done(false);
        BLOCK(0x08, 20);
        self->resource() = kind.resource;
        self->heading() = s16(kind.headings[area_section]);
        CALL(resident_object_set_state_table(self, kind.state_table_a1, kind.state_tables[area_section]), 0x58, 4);
        return leave_to_callee(resident_80041718(self, kind.call_80041718_a1, 0), 0x68);
    }
}

/// Sends the object off along its heading at a vertical velocity of -8192 and an acceleration of 256. A timed launch
/// starts the flight's count where an untimed one clears bits 6 and 7 of the flag byte. RUN(first, first + 0x10, ...),
/// first being the cosine's return; `block` is the count of the last block, which runs on into the flight.
Answer launch(Ref<LaunchObject> self, bool timed, int block) {
    SECTION(0) {
        a0 = self->heading();
        self->speed() = launch_speed;
        CALL(resident_cos(a0), 0x00, 4);
        // The shift scales the cosine for the later product with the speed. A cosine of 4096 gives
        // 256, and 256 * 3072 is 786432, or 12 whole units a frame in the 16.16 position.
        v0 = v0 >> 4;
        a0 = self->heading();
        self->motion_x() = s16(v0);
        CALL(resident_sin(a0), 0x10, block);
        // The sine is negated because a heading here points along plus cosine in x and minus sine
        // in z, which matches how hover() orders its arctangent arguments. Negating before the
        // shift also matters for rounding: a sine of 1 gives -1, not 0.
        self->motion_z() = s16((0 - s32(v0)) >> 4);
        self->vertical_velocity_4A() = launch_vertical_velocity;
        self->vertical_acceleration() = launch_acceleration;
        // A timed launch need not touch the flags, since section 5 clears the same two bits when
        // it captures the anchor offset.
        if (timed) {
            self->flight_frames() = timed_flight_frames;
        } else {
            self->flags_0B() = self->flags_0B() & clear_bits_6_and_7;
        }
        // The launch code runs straight on into the flight in the same frame; the raised sub-state
        // makes the following frames enter at the flight and not launch again.
        self->section_sub_state() = self->section_sub_state() + 1;
        return done();
    }
}

/// a0: the hovering object. One frame.
Answer hover() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<HoverObject> self{s0};
    constexpr Int main_state{s1}, one{s2}, current_section{v1};

    ROUTINE(0x8010D8F0, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        one = 1;
        RUN(0x8010D918, 0x8010D944, section::pass_split_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8010D94C, 7);
            RUN(0x8010D968, 0x8010D9C0, take_section_set_up(self, s1, hover_kind));
            if (!passed()) goto leave;
            BLOCK(0x8010D9D0, 19);
            self->extents()[0] = 140;
            self->extents()[1] = 280;
            self->extents()[2] = 136;
            self->extents()[3] = 272;
            self->state_table_marker() = u8(one);
            self->half_B8() = 3072;
            self->half_BA() = 3072;
            self->half_BC() = 3072;
            self->bob_phase() = 0;
            self->half_60() = 0;
            // The running step first runs on the next frame, as this one leaves without the
            // section steps or resident_800518FC.
            self->main_state() = self->main_state() + 1;
            goto leave;
        }
        WHEN(Life::running) {
            BLOCK(0x8010DA1C, 3);
            self->byte_01() = u8(main_state);
            CALL(resident_80077E7C(self), 0x8010DA28, 2);
            CALL(resident_80041098(self), 0x8010DA30, 5);
            // The craft's phase sequence sets this byte to 1 when its climb ends. From then on the
            // bob and resident_8004190C stop, but the section step below still runs.
            if (progress_800BF841 != 0) goto by_section;
            BLOCK(0x8010DA44, 7);
            v0 = u16(self->bob_phase() + bob_step);
            a0 = s16(v0);
            self->bob_phase() = u16(v0);
            CALL(resident_sin(a0), 0x8010DA60, 6);
            // The sine is added to the position as a step, not used as a height, so the bob
            // continues from wherever y is and combines with the sinking. A sine of 4096 gives
            // 131072, a step of two units.
            self->fine_y() = self->fine_y() + (v0 << 5);
            CALL(resident_8004190C(self), 0x8010DA78, 1);

        by_section:
            JOIN(0x8010DA7C, 4);
            current_section = area_section;
            if (current_section == section_4) goto sink;
            BLOCK(0x8010DA8C, 2);
            if (current_section < section_5) goto call_800518FC;
            BLOCK(0x8010DA94, 2);
            if (current_section == section_5) goto face_reference;
            BLOCK(0x8010DA9C, 2);
            goto call_800518FC;

        sink:
            BLOCK(0x8010DAA4, 4);
            // Sub-state 1 alone sinks. Passing the end level makes it 2, so the object then keeps
            // its height apart from the bob.
            if (self->section_sub_state() != one) goto call_800518FC;
            BLOCK(0x8010DAB4, 9);
            {
                const s16 lowered = s16(self->y() - sink_step);
                self->y() = lowered;
                if (lowered >= sinking_end_y) goto call_800518FC;
            }
            BLOCK(0x8010DAD8, 5);
            self->section_sub_state() = self->section_sub_state() + 1;
            goto call_800518FC;

        face_reference:
            BLOCK(0x8010DAEC, 8);
            {
                const s16 z = self->z();
                const s16 reference_z = ref_position->z();
                const s16 reference_x = ref_position->x();
                const s16 x = self->x();
                // The z difference is object minus reference while the x difference is reference
                // minus object; the mixed signs make up for z running along minus sine. Swapping
                // either one would mirror the heading.
                a0 = z - reference_z;
                a1 = reference_x - x;
            }
            CALL(resident_atan2(a0, a1), 0x8010DB0C, 2);
            // The mask brings a negative angle into 0 to 4095: -1024 becomes 3072.
            self->heading() = s16(v0 & 0xFFF);

        call_800518FC:
            // Every path of the running step meets here, so the resident call comes after this
            // frame's changes to position and heading.
            JOIN(0x8010DB14, 2);
            CALL(resident_800518FC(self), 0x8010DB1C, 2);
            goto leave;
        }
        WHEN(Life::finishing) {
            BLOCK(0x8010DB24, 2);
            CALL(resident_8007A624(self), 0x8010DB2C);
        }
    leave:
        BLOCK(0x8010DB2C, 6);
        return frame.ret();
    }
}

/// The section-5 sub-state table, by the sub-state; which of the five targets each entry holds is the table's content.
constexpr Table<u32> sub_state_table{0x801090CC};
constexpr u8 section_5_sub_states = 5;

/// a0: the launched object. One frame.
Answer launched() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<LaunchObject> self{s0};
    constexpr Ref<Actor> anchor{v1};
    constexpr Int main_state{s1}, one{s2}, current_section{v1}, sub_state{v1};

    ROUTINE(0x8010DB68, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        one = 1;
        RUN(0x8010DB90, 0x8010DBBC, section::pass_split_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8010DBC4, 7);
            RUN(0x8010DBE0, 0x8010DC38, take_section_set_up(self, s1, launch_kind));
            if (!passed()) goto leave;
            BLOCK(0x8010DC48, 19);
            self->extents()[0] = 96;
            self->extents()[1] = 192;
            self->extents()[2] = 128;
            self->extents()[3] = 240;
            self->state_table_marker() = u8(one);
            self->byte_5E() = 0;
            self->half_60() = 0;
            self->main_state() = self->main_state() + 1;
            self->flags_0B() = (self->flags_0B() & kept_flag_bits) | set_up_flag_bit;
            goto leave;
        }
        WHEN(Life::running) {
            BLOCK(0x8010DC94, 3);
            self->byte_01() = u8(main_state);
            CALL(resident_80077E7C(self), 0x8010DCA0, 2);
            CALL(resident_80041098(self), 0x8010DCA8, 4);
            // A nonzero byte skips this one call; movement by section goes on as usual.
            if (self->byte_5E() != 0) goto by_section;
            BLOCK(0x8010DCB8, 2);
            CALL(resident_8004190C(self), 0x8010DCC0, 1);

        by_section:
            JOIN(0x8010DCC4, 4);
            current_section = area_section;
            if (current_section == section_4) goto in_section_4;
            BLOCK(0x8010DCD4, 2);
            if (current_section < section_5) goto call_800518FC;
            BLOCK(0x8010DCDC, 2);
            if (current_section == section_5) goto in_section_5;
            BLOCK(0x8010DCE4, 2);
            goto call_800518FC;

        in_section_4:
            BLOCK(0x8010DCEC, 4);
            // In section 4, sub-state 1 launches, 2 flies, and other values leave the object where
            // it is.
            sub_state = self->section_sub_state();
            if (sub_state == one) goto launch_now;
            BLOCK(0x8010DCFC, 2);
            if (sub_state == 2) goto flight;
            BLOCK(0x8010DD04, 2);
            goto call_800518FC;
        launch_now:
            BLOCK(0x8010DD0C, 4);
            RUN(0x8010DD1C, 0x8010DD2C, launch(self, false, 13));

        flight:
            JOIN(0x8010DD60, 27);
            {
                const s16 speed = self->speed();
                const s16 vertical = self->vertical_velocity_4A();
                // Position moves by the velocity held before this frame's acceleration is added,
                // so the first flight frame moves y by the full -32 units. Reversing the two would
                // shift the whole arc.
                self->fine_y() = self->fine_y() + (s32(vertical) << 8);
                const s16 velocity_x = self->motion_x();
                const s32 moved_x = mul(velocity_x, speed);
                self->fine_x() = self->fine_x() + moved_x;
                const s16 acceleration = self->vertical_acceleration();
                self->vertical_velocity_4A() = s16(vertical + acceleration);
                const s16 velocity_z = self->motion_z();
                const s32 moved_z = mul(velocity_z, speed);
                self->fine_z() = self->fine_z() + moved_z;
                // The test runs on the way up too, so a launch must start with y below -1168; from
                // -1150 the first step gives -1182 and the flight ends at once. On ending, y stays
                // where the last step left it and is not set to -1200.
                if (self->y() >= flight_end_y) goto advance;
            }
            BLOCK(0x8010DDCC, 2);
            goto call_800518FC;

        in_section_5:
            BLOCK(0x8010DDD4, 5);
            sub_state = self->section_sub_state();
            // The check keeps the jump within the table's five entries; a sub-state of 5 or more
            // just makes the resident call.
            if (u32(sub_state) >= section_5_sub_states) goto call_800518FC;
            BLOCK(0x8010DDE8, 7);
            JUMP(sub_state_table[sub_state])
            CASE(0x8010DE04, 25) {
                self->flags_0B() = self->flags_0B() & clear_bits_6_and_7;
                self->section_sub_state() = self->section_sub_state() + 1;
                anchor = anchor_actor_ptr;
                {
                    const u16 x = self->x();
                    const u16 anchor_x = anchor->x();
                    // The differences wrap at 16 bits and still hold the signed distance: x -100
                    // with an anchor at 50 stores 65386, which is -150 when read as signed.
                    self->anchor_offset_x() = u16(x - anchor_x);
                    const u16 y = self->y();
                    const u16 anchor_y = anchor->y();
                    self->anchor_offset_y() = u16(y - anchor_y);
                    const u16 z = self->z();
                    const u16 anchor_z = anchor->z();
                    self->anchor_offset_z() = u16(z - anchor_z);
                }
                // Also a jump target of its own, so a sub-state can place the object here without
                // capturing the offset again.
                ENTRY(0x8010DE60, 2);
                CALL(place_at_anchor(self), 0x8010DE68, 5);
                // The 20 goes into y itself and not into the stored offset, so the target at
                // 0x8010DE7C, which places the object without this line, does not apply it.
                self->y() = s16(self->y() + anchored_raise);
                goto call_800518FC;
            }
            ALSO(0x8010DE60);
            CASE(0x8010DE7C, 2) {
                CALL(place_at_anchor(self), 0x8010DE84, 2);
                goto call_800518FC;
            }
            CASE(0x8010DE8C, 4) {
                // Falls through into the timed flight below, so the launch frame is already the
                // first of the thirty.
                RUN(0x8010DE9C, 0x8010DEAC, launch(self, true, 41));
                ENTRY(0x8010DEDC, 29);
                {
                    const s16 vertical = self->vertical_velocity_4A();
                    self->fine_y() = self->fine_y() + (s32(vertical) << 8);
                    const s16 acceleration = self->vertical_acceleration();
                    self->vertical_velocity_4A() = s16(vertical + acceleration);
                    const s16 velocity_x = self->motion_x();
                    const s16 speed = self->speed();
                    const s32 moved_x = mul(velocity_x, speed);
                    self->fine_x() = self->fine_x() + moved_x;
                    // Counts after moving: the launch frame leaves 29, and the thirtieth frame
                    // leaves 0 and drops through to advance. Height plays no part in ending this
                    // flight.
                    const s16 frames_left = s16(self->flight_frames() - 1);
                    self->flight_frames() = frames_left;
                    const s16 velocity_z = self->motion_z();
                    const s16 speed_again = self->speed();
                    const s32 moved_z = mul(velocity_z, speed_again);
                    self->fine_z() = self->fine_z() + moved_z;
                    if (frames_left > 0) goto call_800518FC;
                }
            }
            ALSO(0x8010DEDC);
            END_JUMP_WITH_WORD

        advance:
            BLOCK(0x8010DF50, 4);
            // Shared end of both flights; in section 4 it turns 2 into 3, which has no step, so
            // the object comes to rest.
            self->section_sub_state() = self->section_sub_state() + 1;
        call_800518FC:
            JOIN(0x8010DF60, 2);
            CALL(resident_800518FC(self), 0x8010DF68, 2);
            goto leave;
        }
        WHEN(Life::finishing) {
            BLOCK(0x8010DF70, 2);
            CALL(resident_8007A624(self), 0x8010DF78);
        }
    leave:
        BLOCK(0x8010DF78, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::hover_and_launch

BODY(stage_k, func_8010D8F0, stage_k::hover_and_launch::hover());
BODY(stage_k, func_8010DB68, stage_k::hover_and_launch::launched());
