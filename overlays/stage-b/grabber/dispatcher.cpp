// The grabber's dispatcher, its spawn placement, its sequence starts and its range fields.
#include "game/stage-b/routines.h"
#include "overlays/stage-b/grabber/grabber.h"

namespace stage_b::grabber {
namespace {

constexpr int slot_800ECFA8 = 20;
constexpr int enlarged_a1 = 20, other_a1 = 21, enlarged_lowering = 316, enlarged_mark_offset = 556;
constexpr Address block_801415BC = 0x801415BC, block_80144A98 = 0x80144A98;

constexpr Table<u8> sequence_ids{0x80141AF4};  // by sequence index
// Both tables hold code addresses, and each is indexed by the behaviour index after a test against
// its own case count.
constexpr Table<u32> active_cases{0x8010A120}, second_phase_cases{0x8010A138};

constexpr Routine wait_behaviour{0x8012D05C};

constexpr Frame frame{32, 16, s0, s1, ra};

// In the active state this ends the call with a false answer before the motion step; in the second
// phase it holds back just the call of fall.
bool frame_gated() { return progress_800BF809 || object_gate_byte; }

Answer set_up(Ref<Grabber> self) {
    constexpr Int answer{v0};

    SECTION(0x8012CC48) {
        CALL(resident_800519E0(self, value_16, resource_ptr_table[slot_800ECFA8], block_801415BC), 0x8012CC48, 9);
        // A nonzero answer ends set-up with the main state not yet advanced, so the dispatcher
        // enters set-up again on its next call.
        if (answer) return done();
        self->byte_0B() = 15;
        self->resource() = resource_ptr_table[slot_800ECFB0];
        CALL(routine::start_sequence(self, SequenceIndex::sequence_1, 0), 0x8012CC6C, 2);
        // Comes after the sequence start because it overwrites two of that routine's results, the
        // sequence phase and the last id, with 0.
        CALL(routine::place(self), 0x8012CC74, 12);
        self->half_64() = 200;
        self->reach_66() = 90;
        self->zone_window_low() = 3;
        self->zone_window_high() = 4;
        // Advanced last, once every field above is written, so the active state never runs on a
        // half-filled record.
        ++self->main_state();
        return done();
    }
}

/// Answers whether resident_800518FC is to be called.
Answer run_active(Ref<Grabber> self) {
    constexpr Int behaviour_index{v1};

    SECTION(0x8012CCAC) {
        CALL(zone_choice(self), 0x8012CCAC, 15);
        // A countdown of 1 still skips this call and leaves 0; the next call is the first to get
        // past this test. The gate is answered all the same.
        if (const u8 countdown = self->skip_countdown()) {
            self->skip_countdown() = countdown - 1;
            goto answer_gate;
        }
        if (frame_gated()) return done(false);
        CALL(resident_80076D68(self), 0x8012CCF0, 26);
        // The answer has to be saved from v0 at once, since the phase advance may use that
        // register.
        self->answer_76D68() = v0;
        advance_sequence_phase(self);
        // The advance has already been added by now, so the reset discards it and the phase ends
        // this call at 0.
        if (self->answer_76D68() == phase_reset) self->sequence_phase() = 0;
        // An index past the last case skips the behaviours but not the rest of the call: the
        // contact bytes, the gate and the permitted call below are still handled.
        if ((behaviour_index = self->behaviour_index()) < active_case_count) {
            JUMP(active_cases[behaviour_index])
            CASE(0x8012CD58, 2) CALL(wait_behaviour(self), 0x8012CD60, 2);
            CASE(0x8012CD68, 2) CALL(routine::rise(self), 0x8012CD70, 2);
            CASE(0x8012CD78, 2) CALL(routine::patrol(self), 0x8012CD80, 2);
            CASE(0x8012CD88, 2) CALL(routine::descend(self), 0x8012CD90, 2);
            CASE(0x8012CD98, 2) CALL(routine::swoop(self), 0x8012CDA0);
            END_JUMP
        }
        BLOCK(0x8012CDA0, 16);
        // The behaviour runs first so that it sees the contact bytes before they are wiped. The
        // countdown and the frame gate both leave them standing for a later call.
        clear_contact_bytes(self);
        if (!self->gate()) return done(false);
        // The sequence is read after the behaviour has run, so if that started another sequence,
        // the new one decides whether the call is permitted.
        if (id_143_permitted[self->sequence()] && record_38_at_1(self))
            CALL(resident_80074590(CallCode::id_143, 0, 0), 0x8012CDF4);
    answer_gate:
        BLOCK(0x8012CDF4, 3);
        return done(self->gate());
    }
}

/// Answers likewise.
Answer run_second_phase(Ref<Grabber> self) {
    constexpr Int answer{v0}, behaviour_index{v1};

    SECTION(0x8012CE08) {
        CALL(resident_8007778C(self), 0x8012CE08, 12);
        if ((behaviour_index = self->behaviour_index()) < second_phase_case_count) {
            JUMP(second_phase_cases[behaviour_index])
            CASE(0x8012CE38, 9) {
                if (!frame_gated()) {
                    BLOCK(0x8012CE5C, 2);
                    CALL(routine::fall(self), 0x8012CE64, 2);
                }
            }
            CASE(0x8012CE6C, 2) CALL(routine::hold_state(self), 0x8012CE74, 2);
            CASE(0x8012CE7C, 4) {
                CALL(resident_80080750(self, 0, 0), 0x8012CE8C, 6);
                // The end state is acted on in the next call of the dispatcher. Answering false
                // also keeps resident_800518FC from being called in this one.
                if (answer) {
                    self->main_state() = MainState::end;
                    return done(false);
                }
                // The index moves on before launch is called, so launch runs in the same call as
                // the test that let it through.
                self->behaviour_index() = SecondPhase::entry_2;
                JOIN(0x8012CEA4, 2);
                CALL(routine::launch(self), 0x8012CEAC);
            }
            ALSO(0x8012CEA4);
            ALSO(0x8012CEAC);
            END_JUMP
        }
        BLOCK(0x8012CEAC, 5);
        clear_contact_bytes(self);
        return done(self->gate());
    }
}

Answer behave() {
    constexpr Ref<Grabber> self{s0};
    constexpr Int main_state{s1};

    ROUTINE(0x8012CBD4, 14) {
        frame.open();
        self = a0;
        // The main state is read once on entry, so a change made by set-up or by a phase selects
        // its branch from the next call on.
        SELECT(main_state = self->main_state())
        WHEN(MainState::set_up) RUN(0x8012CC48, 0x8012CC74, set_up(self));
        WHEN(MainState::active) {
            RUN(0x8012CCAC, 0x8012CDF4, run_active(self));
            if (passed()) CALL(resident_800518FC(self), 0x8012CEC8);
        }
        WHEN(MainState::second_phase) {
            RUN(0x8012CE08, 0x8012CEAC, run_second_phase(self));
            if (passed()) CALL(resident_800518FC(self), 0x8012CEC8, 2);
        }
        WHEN(MainState::end) {
            if (self->flags_1B() & called_800331D8) {
                // Clearing the flag uses up this call; resident_8007A624 follows on the next one,
                // provided the flag has not been set again.
                self->flags_1B() &= ~called_800331D8;
            } else {
                CALL(resident_8007A624(self), 0x8012CEF4);
            }
        }
        BLOCK(0x8012CEF4, 5);
        return frame.ret();
    }
}

void move_to_spawn_point(Ptr<Grabber> self) {
    // The point index is used as it stands, so it must already name a valid entry when place is
    // called.
    const Ptr<PointEntry> entry = spawn_points[self->point_index()];
    self->x() = entry->x();
    self->y() = entry->y();
    self->z() = entry->z();
}

/// The enlarged variant faces the other way: its heading is the reference heading + 2048.
void set_start_values(Ptr<Grabber> self) {
    self->half_54() = 0;
    self->pitch() = 0;
    self->hold_mark() = HoldMark::none;
    self->sequence_phase() = 0;
    const bool enlarged = is_enlarged(self);
    const u16 reference_heading = ref_heading;
    self->side() = enlarged;
    // The mask wraps the sum into one turn: for the enlarged variant a reference heading of 3000
    // becomes 5048 and wraps to 952.
    self->heading() = (reference_heading + (enlarged ? half_turn : 0)) & angle_mask;
    self->target_heading() = self->heading();
    if (starts_316_less(self)) {
        const s16 y = self->y();
        self->y() = y - enlarged_lowering;
        // Counted from the y before the lowering: with a spawn y of -1000 the grabber starts at
        // -1316 and its mark is -1556.
        self->height_mark() = y - enlarged_mark_offset;
    } else {
        self->height_mark() = self->y() - mark_offset;
    }
    self->target_pitch() = 0;
    // Makes the next sequence start pass its id on again, unless that id is itself 0.
    self->last_id() = 0;
}

Answer place() {
    constexpr Ref<Grabber> self{s0};

    ROUTINE(0x8012CF08, 14) {
        frame.open();
        self = a0;
        s1 = 1;
        self->kind_active_byte() = ActorFlag::active;
        self->skip_countdown() = 0;
        clear_contact_bytes(self);
        // The 60 becomes a first range of 90 for the enlarged variant, and the doubled field then
        // holds 180.
        CALL(routine::set_ranges(self, 60, second_range_40, extra_range_60), 0x8012CF40, 25);
        move_to_spawn_point(self);
        CALL(resident_8004766C(self), 0x8012CFA4, 2);
        CALL(resident_80049760(self), 0x8012CFAC, 34);
        // Runs last because it needs the final y and the reference heading, and so takes in
        // whatever the two resident calls above leave there.
        set_start_values(self);
        return frame.ret();
    }
}

/// Starts a motion sequence with a lead-in of n frames, its phase set to come round to 0 as the lead-in ends.
Answer start_sequence() {
    constexpr Frame wide_frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Grabber> self{s1};
    // Two names stand for s0, so loading the id destroys the sequence index; every use of the
    // index has to come before that.
    constexpr Int sequence{s0}, id{s0}, n{s2};
    constexpr Ref<Part> word_C8{a0};

    ROUTINE(0x8012F41C, 13) {
        wide_frame.open();
        self = a0;
        sequence = a1;
        n = a2;
        // Zero has its own routine, which takes no lead-in length. The other receives n cut to 16
        // signed bits, while the phase below uses n in full.
        if (n == 0) {
            CALL(resident_80077C40(self, block_80144A98, sequence), 0x8012F450, 2);
        } else {
            CALL(resident_80077CFC(self, block_80144A98, sequence, s16(n)), 0x8012F474);
        }
        BLOCK(0x8012F474, 20);
        self->sequence() = sequence;
        // With n at 0 this is exactly a full turn. A larger n starts the phase earlier by n steps
        // of this sequence, so that it comes round as the lead-in runs out.
        self->sequence_phase() = full_turn - mul(n, phase_steps[sequence]);
        id = sequence_ids[sequence];
        // A sequence that shares its id with the previous one leaves word_C8 alone and saves the
        // resident call.
        if (self->last_id() != id) {
            word_C8 = self->word_C8();  // read before the variant byte
            CALL(resident_80051B04(word_C8, is_enlarged(self) ? enlarged_a1 : other_a1, id), 0x8012F4E0, 1);
            self->last_id() = id;
        }
        JOIN(0x8012F4E4, 6);
        return wide_frame.ret();
    }
}

/// The enlarged variant's ranges are half as much again.
s32 enlarged_extra(Ptr<Grabber> self, s32 range) { return is_enlarged(self) ? range >> 1 : 0; }

/// The four range fields: the first range and its double, the second range, and the second range plus a3. A negative
/// a1 or a2 leaves its own field, and a negative a3 leaves +0x84 and +0x86 too.
Answer set_ranges() {
    constexpr Ref<Grabber> self{a0};
    constexpr Int first_range{a1}, second_range{a2}, extra_range{a3}, plain_sum{a1};

    ROUTINE(0x8012F690, 20) {
        if (first_range >= 0) {
            self->first_range() = first_range + enlarged_extra(self, first_range);
            // Reads the field back so that the double includes the enlargement.
            self->twice_first_range() = 2 * self->first_range();
        }
        // Tested before the second range, so a negative a3 leaves that field unchanged as well,
        // even with a valid a2.
        if (extra_range < 0) return ret();
        if (second_range >= 0) {
            BLOCK(0x8012F6EC, 3);
            self->second_range() = second_range + enlarged_extra(self, second_range);
        }
        JOIN(0x8012F6F8, 11);
        // The second range comes from the record and not from a2, which may be negative and mean
        // that the earlier value stays. The first range in a1 is no longer needed and gives way to
        // the sum.
        plain_sum = u16(self->second_range()) + extra_range;
        self->second_and_extra_range() = plain_sum;  // stored plain first, then once more for the enlarged variant
        // Only half of the extra range is missing here, as the second range was enlarged when it
        // was stored: 20 and 40 give 30 + 40 + 20 = 90, half as much again as 60.
        if (is_enlarged(self)) self->second_and_extra_range() = plain_sum + (extra_range >> 1);
        return ret();
    }
}

}  // namespace
}  // namespace stage_b::grabber

BODY(stage_b, func_8012CBD4, grabber::behave());
BODY(stage_b, func_8012CF08, grabber::place());
BODY(stage_b, func_8012F41C, grabber::start_sequence());
BODY(stage_b, func_8012F690, grabber::set_ranges());
