// The multi-phase object's driver: its set-up, the active state's phases with a recovery wait after each, the
// second phase set, the hand-over and the fixed sequence.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "overlays/stage-z/multi-phase-object/phase_object.h"

namespace stage_z::phase_object {
namespace {

constexpr Table<Address> main_state_cases{0x80109BDC}, action_cases{0x80109BF4}, second_set_cases{0x80109C24};
constexpr Array<ShortTriple> placement_table_b{0x8013EE50};
constexpr Routine wait_and_glide_phase{0x801251F4};
constexpr Address table_8013B9C4 = 0x8013B9C4;
constexpr int value_5 = 5, first_link_byte_3F = 72, other_links_byte_3F = 48;

// Below level 7 the recovery wait is a flat 10 calls. From level 7 it is 16 less the level: 9 at
// level 7, 1 at level 15, and no wait from level 16 on.
constexpr int hold_frames = 90, short_wait = 10, wait_base = 16, short_wait_below_level = 7;
constexpr int lowest_z_above_base_in_state_1 = 16820, lowest_z_above_base_in_state_2 = 16770;
constexpr u8 limited_zone = 12;
constexpr u8 below_main_actors_zone = 0x02;  // in flags_0D

enum Entry80142108 { entry_0 = 0, entry_1 = 1, entry_9 = 9 };
enum CallValue { value_6 = 6, value_139 = 139 };

constexpr Ref<PhaseObject> self{s0};
constexpr Int answer{v0};

Answer set_up() {
    constexpr Int main_state_to_be{s2}, k{v1};

    SECTION(0x80125C0C) {
        BLOCK(0x80125C0C, 6);
        // The main state is kept aside and written only in the second branch, after its resource
        // call has answered 0.
        s1 = area_number.address, main_state_to_be = 1;
        if (progress_800BF9C3 == 1) {
            BLOCK(0x80125C24, 6);
            CALL(resident_800519E0(self, value_5, resource_ptr_table[28], set_up_table_8013B9EC), 0x80125C3C, 2);
            // A nonzero answer returns before the sub-state moves on, so the whole set-up is tried
            // again on the next call. The other branch does the same.
            if (answer) return done();
            BLOCK(0x80125C44, 37);
            {
                const Ptr<ShortTriple> place = placement_table_a[self->placement_index()];
                self->x() = place->x();
                self->y() = place->y();
                self->heading() = 0;
                self->z() = place->z();
            }
            // This branch moves only the sub-state and does not write the main state, so the
            // object does not enter the active state from here.
            ++self->driver_sub_state();
            self->flags_0D() = 4;
            self->linked_record_C0(0)->byte_3F() = first_link_byte_3F;
            // Record 0 has its own value, so the loop starts at 1. A count of 3 writes records 1
            // and 2; a count of 1 skips the loop, which would otherwise run once before its test.
            if (1 < self->link_count()) {
                BLOCK(0x80125CD8, 2);
                k = 1;
                do {
                    JOIN(0x80125CE0, 8);
                    self->linked_record_C0(k)->byte_3F() = other_links_byte_3F;
                } while (++k < self->link_count());
            }
            BLOCK(0x80125D00, 2);
        } else {
            BLOCK(0x80125D08, 6);
            CALL(resident_800519E0(self, value_5, resource_ptr_table[27], table_8013B9C4), 0x80125D20, 2);
            if (answer) return done();
            BLOCK(0x80125D28, 30);
            // The level is copied once here; the arcs' frame counts and the recovery wait then
            // read this copy, not the progress value.
            self->level() = progress_level;
            {
                const Ptr<ShortTriple> place = placement_table_b[self->placement_index()];
                self->x() = place->x();
                self->y() = place->y();
                self->zone() = 0;
                self->z() = place->z();
            }
            // This argument is formed before the common part below writes 80 and 144 to half_84
            // and half_86, so moving that part up would change what is passed.
            CALL(resident_80041194(self, stage_objects::half_86_less_84(self), 0, 0), 0x80125DA0, 3);
            self->main_state() = main_state_to_be;
            CALL(choose_next_action(self), 0x80125DAC, 2);
            // The first action is chosen during set-up, so the object enters the active state with
            // a phase ready and no recovery wait before it.
            self->driver_sub_state() = answer;
            self->kind_active_byte() = ActorFlag::bit_0x01;
            JOIN(0x80125DB4, 1);
        }
        // Both branches meet here only after their resource call has succeeded, so a failed try
        // leaves these fields untouched.
        JOIN(0x80125DB8, 7);
        self->resource() = resource_ptr_table[32];
        CALL(resident_80077C40(self, table_80142108, entry_1), 0x80125DD4, 20);
        self->base_height() = 72;
        self->half_84() = 80;
        self->byte_0B() = 15;
        self->half_82() = 144;
        self->half_86() = 144;
        self->collision_bits() = 0;
        self->contact() = 0;
        self->mode_byte_5F() = 0;
        self->mode_half() = 0;
        self->half_68() = 0;
        self->frame_count() = 0;
        self->bytes_18(0) = 64;
        self->bytes_18(1) = 64;
        self->bytes_18(2) = 64;
        return done();
    }
}

constexpr Int z_limit{v0};

// In zone 12 its z less its base height is kept at least `lowest`, the base height read once: the z limit of the
// tails. The test leaves the base height + `lowest` that z is raised to in `z_limit`.
bool below_z_limit(int lowest) {
    // With a base height of 72 and a lowest value of 16820 the limit is 16892: a z of 16800 is
    // 16728 above the base, which is too low, so z becomes 16892.
    const s16 z = self->z();
    const s16 base = self->base_height();
    z_limit = u16(base) + lowest;
    return z - base < lowest;
}
// The limit sits in the register that calls also answer in, so this must follow below_z_limit with
// no call in between.
void raise_to_z_limit() { self->z() = u16(z_limit); }

bool in_main_actors_zone() {
    const u8 zone = self->zone();
    return zone == main_actor->zone();
}
// The comparison is strict: an object in the main actor's own zone does not count as below it.
bool zone_below_main_actors() {
    const u8 zone = self->zone();
    return zone < main_actor->zone();
}

Answer drive() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int value{v1}, w{v1}, byte_9C3{v0};
    // These are addresses of blocks inside other cases. continue_at goes on there, which lets
    // several states share one ending, so a change to such a block affects each state that jumps
    // to it.
    constexpr Address tail = 0x80126078, closing_pair = 0x801263E4, choose = 0x80126064;
    constexpr Address second_set_end = 0x801262A0, bit_0x02_set = 0x8012632C, bit_0x02_cleared = 0x80126340;

    ROUTINE(0x80125BA4, 11) {
        frame.open();
        self = a0;
        // This bound protects the jump table: a main state outside it does nothing for the call.
        if ((value = self->main_state()) >= main_state_count) goto epilogue;
        BLOCK(0x80125BD0, 7);
        JUMP(main_state_cases[value])
        CASE(0x80125BEC, 4) {
            if (self->driver_sub_state() == placing) {
                RUN(0x80125C0C, 0x80125DD4, set_up());
                goto epilogue;
            }
            BLOCK(0x80125BFC, 2);
            // Once placed, an idle object only makes the resident call and the closing pair; a
            // sub-state other than placing and idle returns at once.
            if (self->driver_sub_state() != idle) {
                BLOCK(0x80125C04, 2);
                goto epilogue;
            }
            BLOCK(0x80125E24, 2);
            CALL(resident_8007778C(self), 0x80125E2C, 2);
            return continue_at(closing_pair);
        }
        CASE(0x80125E34, 2) {
            CALL(resident_8007778C(self), 0x80125E3C, 3);
            CALL(walk_contact_lists(self, 0), 0x80125E48, 6);
            // The contact answer is stored before the phase runs because the runs to contact test
            // it in the same call; the tail clears it again afterwards.
            self->contact() = answer;
            // Either this byte or progress_800BF80F holds the phase where it is: its steps and
            // counters do not advance and the tail is skipped, while the closing pair still runs.
            if (object_gate_byte) return continue_at(closing_pair);
            BLOCK(0x80125E60, 4);
            if (progress_800BF80F) return continue_at(closing_pair);
            BLOCK(0x80125E70, 5);
            // An action number outside the table skips the phases but not the tail, so the z limit
            // and the flag updates still apply.
            if ((value = self->driver_sub_state()) >= action_count) goto into_tail;
            BLOCK(0x80125E84, 7);
            JUMP(action_cases[value])
            CASE(0x80125EA0, 2) {
                self->aim_selector() = 0;
                goto run_bounce_and_drop_phase;
            }
            CASE(0x80125EA8, 2) {
                self->aim_selector() = 1;
            run_bounce_and_drop_phase:
                BLOCK(0x80125EB0, 2);
                CALL(run_bounce_and_drop(self), 0x80125EB8, 2);
            }
            CASE(0x80125EC0, 2) {
                self->aim_selector() = 0;
                goto rise_and_dive_phase;
            }
            CASE(0x80125EC8, 2) {
                self->aim_selector() = 1;
            rise_and_dive_phase:
                BLOCK(0x80125ED0, 2);
                CALL(rise_and_dive(self), 0x80125ED8, 2);
            }
            CASE(0x80125EE0, 2) {
                self->aim_selector() = 0;
                goto repeated_hop_phase;
            }
            CASE(0x80125EE8, 2) {
                self->aim_selector() = 1;
            repeated_hop_phase:
                BLOCK(0x80125EF0, 2);
                CALL(repeated_hop(self), 0x80125EF8, 2);
            }
            CASE(0x80125F00, 2) {
                self->aim_selector() = 0;
                goto computed_arc_phase;
            }
            CASE(0x80125F08, 2) {
                self->aim_selector() = 1;
            computed_arc_phase:
                BLOCK(0x80125F10, 2);
                CALL(computed_arc(self), 0x80125F18, 2);
            }
            // This action writes no aim_selector, so the value from an earlier action stays in
            // place.
            CASE(0x80125F20, 2) CALL(computed_arc_without_horizontal_movement(self), 0x80125F28, 2);
            CASE(0x80125F30, 4) {
                if ((value = self->step_06()) == 0) {
                    BLOCK(0x80125F50, 8);
                    self->step_06() = 1;
                    // The starting call does not count down, so the hold lasts 90 further calls.
                    self->wait() = hold_frames;
                    CALL(resident_80077C40(self, table_80142108, entry_9), 0x80125F70, 2);
                } else {
                    BLOCK(0x80125F40, 2);
                    if (value != 1) {
                        BLOCK(0x80125F48, 2);
                    } else {
                        BLOCK(0x80125F78, 7);
                        if (u16(--self->wait()) == 0) {
                            BLOCK(0x80125F94, 2);
                            // The hold goes straight to the choice of the next action, in the same
                            // call and without a recovery wait.
                            return continue_at(choose);
                        }
                    }
                }
            }
            CASE(0x80125F9C, 4) {
                value = self->step_06();
                RUN(0x80125FAC, 0x80125FCC, section::pass_short_tree_of_three(value));
                SELECT(value)
                WHEN(0) {
                    BLOCK(0x80125FD4, 5);
                    if ((w = self->level()) < short_wait_below_level) {
                        BLOCK(0x80126008, 1);
                        w = short_wait;
                    } else {
                        BLOCK(0x80125FE8, 5);
                        if ((w = wait_base - w) <= 0) {
                            BLOCK(0x80125FFC, 3);
                            // With no wait left the step is set to 2, but the choice is made on
                            // the next call, since this one goes to the tail.
                            self->step_06() = 2;
                            goto tail;
                        }
                    }
                    BLOCK(0x8012600C, 8);
                    // The count starts on the next call. A wait of 10 thus takes one call to
                    // start, ten to count and one more to choose.
                    self->wait() = w;
                    ++self->step_06();
                    CALL(resident_80077C40(self, table_80142108, entry_0), 0x8012602C, 2);
                }
                WHEN(1) {
                    BLOCK(0x80126034, 7);
                    if (u16(--self->wait()) == 0) {
                        BLOCK(0x80126050, 5);
                        ++self->step_06();
                    }
                }
                WHEN(2) {
                    BLOCK(0x80126064, 2);
                    CALL(choose_next_action(self), 0x8012606C, 2);
                    // The action and the cleared step must change together: the chosen phase first
                    // runs on the next call and has to find step 0 to do its set-up.
                    self->driver_sub_state() = answer;
                    self->step_06() = 0;
                    goto into_tail;
                }
            }
            ALSO(0x80126074);
            END_JUMP_WITH_WORD
            goto tail;

        into_tail:
            JOIN(0x80126074, 1);
        tail:
            BLOCK(tail, 6);
            // The half-word is negated and narrowed to 16 bits; with the 80 from set-up the
            // argument is -80.
            CALL(resident_800493E8(self, 0, s16(-self->half_84())), 0x80126090, 4);
            if (self->zone() == limited_zone) {
                BLOCK(0x801260A0, 8);
                if (below_z_limit(lowest_z_above_base_in_state_1)) {
                    BLOCK(0x801260C0, 3);
                    raise_to_z_limit();
                    // The half-word records that z was raised. The second phase set applies its
                    // own limit without writing it.
                    self->mode_half() = 1;
                }
            }
            JOIN(0x801260CC, 4);
            // In this state the closing pair depends on the switch byte; with 0 the object goes
            // straight to the clearing below.
            if (self->switch_byte()) {
                BLOCK(0x801260DC, 2);
                CALL(resident_80076D68(self), 0x801260E4, 2);
                CALL(resident_800518FC(self), 0x801260EC, 6);
                if (in_main_actors_zone()) {
                    BLOCK(0x80126104, 6);
                    if (self->record_38()->half_02() == 1) {
                        BLOCK(0x8012611C, 5);
                        // The mask passes one frame in eight, so the call repeats at that rate
                        // while the zone and record conditions hold.
                        if ((frame_counter & 7) == 0) {
                            BLOCK(0x80126130, 3);
                            CALL(resident_80074590(value_6, 30, -40), 0x8012613C, 2);
                        }
                    }
                }
            }
            JOIN(0x80126144, 7);
            // Both fields are cleared after the phase has used them, so a contact from this call
            // cannot end a phase on the next one.
            self->collision_bits() = 0;
            self->contact() = 0;
            if (zone_below_main_actors()) {
                BLOCK(0x80126160, 2);
                return continue_at(bit_0x02_set);
            }
            return continue_at(bit_0x02_cleared);
        }
        CASE(0x80126168, 2) {
            CALL(resident_8007778C(self), 0x80126170, 5);
            // An out-of-range sub-state joins the shared ending directly, with its number still in
            // the register that the ending tests.
            if ((value = self->driver_sub_state()) >= 7) return continue_at(second_set_end);
            BLOCK(0x80126184, 7);
            JUMP(second_set_cases[value])
            CASE(0x801261A0, 5) {
                // Here both bytes must be nonzero to skip the action, whereas in the active state
                // either one is enough.
                if (object_gate_byte) {
                    BLOCK(0x801261B4, 4);
                    if (progress_800BF80F) goto after_second_set_action;
                }
                BLOCK(0x801261C4, 3);
                CALL(walk_contact_lists(self, 0), 0x801261D0, 3);
                self->contact() = answer;
                CALL(fixed_arc(self), 0x801261DC, 2);
            }
            CASE(0x801261E4, 4) {
                // The step works as a one-time latch: the first call sets it to 1, and later calls
                // fall through to the shared ending.
                if (self->step_06()) goto after_second_set_action;
                BLOCK(0x801261F4, 5);
                self->step_06() = 1;
                CALL(resident_80074590(value_139, 0, -40), 0x80126208, 5);
                // The gate handling below runs only if this byte is already set on that first
                // call, as the latch stops a second look.
                if (!progress_800BF841) goto after_second_set_action;
                BLOCK(0x8012621C, 6);
                record_800E8008->byte_64() = 0;  // the main actor's byte +0x1EC
                // The rule matches closing_hold's final step: 0 or a value with bit 0x80 clears
                // the gate, and others keep it. The signal byte is reset in both cases.
                if (!((byte_9C3 = progress_800BF9C3) & 0x80)) {
                    BLOCK(0x80126234, 2);
                    if (byte_9C3) goto signal_done;
                    BLOCK(0x8012623C, 1);
                }
                JOIN(0x80126240, 2);
                object_gate_byte = 0;
            signal_done:
                JOIN(0x80126248, 2);
                progress_800BF841 = 0;
            }
            CASE(0x80126250, 3) {
                // This case has no gate test, so its arc goes on even while the two bytes hold the
                // other actions.
                CALL(walk_contact_lists(self, 0), 0x8012625C, 3);
                self->contact() = answer;
                CALL(fixed_arc_80124FE4(self), 0x80126268, 2);
            }
            CASE(0x80126270, 5) {
                if (object_gate_byte) {
                    BLOCK(0x80126284, 4);
                    if (progress_800BF80F) goto after_second_set_action;
                }
                // No contact walk comes before this phase, so it starts with the contact field as
                // the previous call's ending left it.
                BLOCK(0x80126294, 2);
                CALL(flight_rebound_and_fall(self), 0x8012629C, 1);
            }
            END_JUMP
        after_second_set_action:
            // The sub-state is read again because the phase may have changed it and the calls
            // reuse its register; the test below must see the present value.
            value = self->driver_sub_state();
            BLOCK(second_set_end, 3);
            // Sub-state 1 skips both the resident call and the z limit, and goes on with the
            // closing pair.
            if (value != 1) {
                BLOCK(0x801262AC, 6);
                CALL(resident_800493E8(self, 0, s16(-self->half_84())), 0x801262C4, 4);
                if (self->zone() == limited_zone) {
                    BLOCK(0x801262D4, 8);
                    if (below_z_limit(lowest_z_above_base_in_state_2)) {
                        BLOCK(0x801262F4, 1);
                        raise_to_z_limit();
                    }
                }
            }
            JOIN(0x801262F8, 2);
            // Unlike in the active state, the closing pair runs here whatever the switch byte
            // holds.
            CALL(resident_80076D68(self), 0x80126300, 2);
            CALL(resident_800518FC(self), 0x80126308, 9);
            self->collision_bits() = 0;
            self->contact() = 0;
            // The flag is rewritten on each call that gets here, so it follows the zones as they
            // change. The active state's tail enters the same two blocks after making the same
            // comparison itself.
            if (zone_below_main_actors()) {
                BLOCK(bit_0x02_set, 5);
                self->flags_0D() |= below_main_actors_zone;
            } else {
                BLOCK(bit_0x02_cleared, 5);
                self->flags_0D() &= ~below_main_actors_zone;
            }
            goto epilogue;
        }
        CASE(0x80126354, 2) {
            CALL(resident_8007A624(self), 0x8012635C, 2);
            goto epilogue;
        }
        CASE(0x80126364, 2) {
            CALL(resident_8007778C(self), 0x8012636C, 4);
            value = self->driver_sub_state();
            // The sequence picks one phase per call from its sub-state. A number outside 0 to 3
            // runs none, but still reaches the closing pair.
            RUN(0x8012637C, 0x801263A4, section::pass_short_tree_of_four(value));
            SELECT(value)
            WHEN(0) {
                BLOCK(0x801263AC, 2);
                CALL(wait_and_glide_phase(self), 0x801263B4, 2);
            }
            WHEN(1) {
                BLOCK(0x801263BC, 2);
                CALL(table_point_glide(self), 0x801263C4, 2);
            }
            WHEN(2) {
                BLOCK(0x801263CC, 2);
                CALL(release_linked_parts(self), 0x801263D4, 2);
            }
            WHEN(3) {
                BLOCK(0x801263DC, 2);
                CALL(closing_hold(self), closing_pair);
            }
            // The idle set-up state and a held active state also enter here, so they make these
            // two calls without running a phase.
            BLOCK(closing_pair, 2);
            CALL(resident_80076D68(self), 0x801263EC, 2);
            CALL(resident_800518FC(self), 0x801263F4);
        }
        END_JUMP_WITH_WORD

    epilogue:
        BLOCK(0x801263F4, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_80125BA4, stage_z::phase_object::drive());
