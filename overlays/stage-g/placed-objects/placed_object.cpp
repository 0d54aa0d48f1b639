// The class of stage G's placed objects: the driver that sets an object up from its placement entry (or hands the
// record to another class), and the state steps of the standing and the roaming kind.
#include "overlays/stage-g/placed-objects/placed_object.h"

#include "game/compare_tree.h"

namespace stage_g::placed_objects {
namespace {

/// Values of Actor::state: the standing kind uses the first two, the roaming kind all three.
enum PlacedState : u8 { waiting, in_sequence, roaming };

constexpr Table<u32> hand_over_behaviours{0x8012AD0C};  // by the type's hand-over bits; 0 ends the record
constexpr Address table_80129158 = 0x80129158;
constexpr Cell<u32> resource_word_14 = resource_ptr_table[14];
constexpr Cell<u32> resource_word_20 = resource_ptr_table[20], resource_word_21 = resource_ptr_table[21];
constexpr int value_15 = 15, value_16 = 16;
constexpr int call_80051B04_a1 = 27, call_80041768_a2 = 8;

/// Waits, on the runs in which resident_8007778C answers nonzero and object_gate_byte is 0, for its flag byte to read
/// 3, and then plays the sequence: done(true) on the run that the sequence finishes. The caller's block holds the test
/// for waiting: RUN(first, first + 0x74, ...).
Answer standing_steps(Ref<PlacedObject> self, Int state) {
    // The block offsets count from the start of the section, so one body serves both callers: the
    // block at 0x10 lies at 0x8011D6D0 in the driver and at 0x8011DC08 in stand(). The caller
    // loads the state first. A state other than waiting or in_sequence does nothing and answers
    // false.
    SECTION(0x00) {
        if (state == waiting) goto wait;
        BLOCK(0x00, 2);
        if (state == in_sequence) goto sequence;
        BLOCK(0x08, 2);
        return done(false);

    wait:
        BLOCK(0x10, 2);
        CALL(resident_8007778C(self), 0x18, 2);
        if (v0 == 0) return done(false);
        BLOCK(0x20, 2);
        CALL(resident_80076D68(self), 0x28, 5);
        if (object_gate_byte) return done(false);
        BLOCK(0x3C, 4);
        // The whole byte is compared, so 1, 2 or 3 with a further bit set all leave the object
        // waiting. The driver clears this byte at the end of each running pass, so both bits have
        // to arrive between two clearings; they cannot add up over several runs.
        if (self->flag_byte() != flag_byte_3) return done(false);
        BLOCK(0x4C, 3);
        CALL(resident_80042354(1, 1), 0x58, 5);
        {
            // The state goes from 0 to 1 here, and closing_sequence is first called on the next
            // run. The sub-state is zeroed on entry to the sequence, but not on the way back to
            // waiting.
            const u8 next = self->state() + 1;
            self->sub_state() = 0;
            self->state() = next;
        }
        return done(false);

    sequence:
        BLOCK(0x6C, 2);
        CALL(closing_sequence(self), 0x74, 2);
        return done(v0 != 0);
    }
}

// The lifecycle byte picks one path per run: set-up, running or ending. Set-up either advances the
// byte, so that the next run takes the running path, or replaces the behaviour word and leaves the
// byte alone. Only the running path reaches run_end, where the two flags are cleared.
Answer placed_object_behaviour_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PlacedObject> self{s0};
    constexpr Int lifecycle{v1}, state{v1}, call_a1{a1};

    ROUTINE(0x8011D4E8, 8) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        v0 = 1;
        if (lifecycle == class_running) goto run;
        // Running has been ruled out above, so this sends what is left below 2 to set-up. A value
        // that is neither below 2 nor class_ending leaves the record untouched.
        v0 = s32(lifecycle) < 2;
        BLOCK(0x8011D508, 2);
        if (v0 != 0) goto set_up;
        BLOCK(0x8011D510, 2);
        if (lifecycle == class_ending) goto call_8007A624;
        BLOCK(0x8011D518, 2);
        goto leave;

    set_up:
        BLOCK(0x8011D520, 7);
        self->resource() = resource_word_14;
        v1 = self->type_index();
        call_a1 = value_15;
        // Two independent bits of the type index choose the arguments: one puts 16 in place of 15
        // in a1, the other puts resource word 21 in place of 20 in a2.
        if (!(v1 & PlacedType::a1_16)) goto a1_chosen;
        BLOCK(0x8011D53C, 1);
        call_a1 = value_16;
    a1_chosen:
        JOIN(0x8011D540, 3);
        if (!(v1 & PlacedType::resource_word_21)) goto word_20_chosen;
        BLOCK(0x8011D54C, 4);
        a2 = resource_word_21;
        goto call_800519E0;
    word_20_chosen:
        BLOCK(0x8011D55C, 3);
        a2 = resource_word_20;
    call_800519E0:
        JOIN(0x8011D568, 7);
        CALL(resident_800519E0(self, call_a1, a2, table_80129158), 0x8011D584, 2);
        // A nonzero answer skips the defaults below, and the fields stay as they are after the
        // call. Both ways go on to the test of the placed bit.
        if (v0 != 0) goto keep_fields;
        BLOCK(0x8011D58C, 17);
        self->byte_0B() = 0x40;
        self->kind_active_byte() = kind_active_9;
        self->probe_distance() = 170;
        self->half_82() = 340;
        self->half_84() = 200;
        self->half_58() = 0;
        self->half_54() = 0;
        self->half_86() = 360;
        self->flag_byte() = 0;
        self->flag_29() = 0;
    keep_fields:
        JOIN(0x8011D5D0, 5);
        v1 = self->type_index();
        if (v1 & PlacedType::placed) goto placed_set_up;
        BLOCK(0x8011D5E4, 10);
        // The word is stored before it is tested, so a zero entry also leaves the behaviour at 0
        // when the record goes to resident_8007A624.
        self->behaviour() = v0 = hand_over_behaviours[v1 & PlacedType::hand_over_mask];
        if (v0 == 0) goto call_8007A624;
        BLOCK(0x8011D60C, 3);
        self->heading() = 0;
        goto leave;

    placed_set_up:
        BLOCK(0x8011D618, 6);
        a2 = self->parameters().as<PlacementEntry>()->link_id();
        if (a2 == no_link_id) goto link_id_done;
        BLOCK(0x8011D630, 4);
        // The link number counts from 1: number 1 takes entry 0 of the link words, number 3 takes
        // entry 2. An entry with a link id therefore needs a link number of at least 1.
        CALL(resident_80051B04(self->link_word()[self->link_number() - 1], call_80051B04_a1, a2), 0x8011D640);
    link_id_done:
        BLOCK(0x8011D640, 6);
        CALL(resident_object_set_state_table(self, stage_g_class_table,
                                             self->parameters().as<PlacementEntry>()->state_table()),
             0x8011D658, 4);
        CALL(resident_80041718(self, self->stop_index(), 0), 0x8011D668, 2);
        CALL(search_ground_height(self), 0x8011D670, 5);
        self->lifecycle_byte() = self->lifecycle_byte() + 1;
        goto leave;

    run:
        BLOCK(0x8011D684, 5);
        v0 = class_ending;
        // A create_again request only marks the object as ending. The rest of this run still
        // carries out its steps, and the next run takes the path to resident_8007A624.
        if (placement_request != create_again) goto keep_running;
        BLOCK(0x8011D698, 1);
        self->lifecycle_byte() = u8(v0);
    keep_running:
        JOIN(0x8011D69C, 5);
        if (self->mode() & ObjectMode::low_nibble) goto roams;
        BLOCK(0x8011D6B0, 4);
        state = self->state();
        v0 = 1;
        RUN(0x8011D6C0, 0x8011D734, standing_steps(self, state));
        // The section answers true only on the run in which closing_sequence answers nonzero; the
        // object then goes back to waiting and can play the sequence again.
        if (!passed()) goto test_byte_01;
        BLOCK(0x8011D73C, 2);
        self->state() = waiting;
        goto test_byte_01;
    roams:
        BLOCK(0x8011D744, 2);
        CALL(roaming_steps(self), 0x8011D74C);
    test_byte_01:
        BLOCK(0x8011D74C, 4);
        // Both kinds come through here on every running pass, even when their step stopped early,
        // so this call depends on byte_01 alone.
        if (self->byte_01() == 0) goto run_end;
        BLOCK(0x8011D75C, 2);
        CALL(resident_800518FC(self), 0x8011D764);
    run_end:
        BLOCK(0x8011D764, 3);
        self->flag_29() = 0;
        self->flag_byte() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x8011D770, 2);
        CALL(resident_8007A624(self), 0x8011D778);
    leave:
        BLOCK(0x8011D778, 4);
        return frame.ret();
    }
}

/// The standing steps as a separate body, which no body here calls.
Answer stand() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PlacedObject> self{s0};
    constexpr Int state{v1};

    ROUTINE(0x8011DBD8, 8) {
        frame.open();
        self = a0;
        state = self->state();
        v0 = 1;
        // The same section as in the driver, with the same return to waiting. The flags are not
        // cleared here, so a caller would have to do that itself.
        RUN(0x8011DBF8, 0x8011DC6C, standing_steps(self, state));
        if (!passed()) goto leave;
        BLOCK(0x8011DC74, 1);
        self->state() = waiting;
    leave:
        JOIN(0x8011DC78, 4);
        return frame.ret();
    }
}

/// A roaming object waits like a standing one, and between its sequences roams about its home until bit 1 of its flag
/// byte or object_gate_byte stops it.
Answer roaming_steps_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PlacedObject> self{s0};
    constexpr Int state{v1};

    ROUTINE(0x8011D390, 8) {
        frame.open();
        self = a0;
        state = self->state();
        v0 = 1;
        if (state == in_sequence) goto sequence;
        v0 = s32(state) < 2;
        RUN(0x8011D3B0, 0x8011D3D4, section::pass_tree_of_three(state));
        SELECT(state)
        WHEN(waiting) {
            goto wait;
        }
        WHEN(roaming) {
            goto roam_about;
        }
        goto leave;

    wait:
        BLOCK(0x8011D3DC, 2);
        CALL(resident_8007778C(self), 0x8011D3E4, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x8011D3EC, 2);
        CALL(resident_80076D68(self), 0x8011D3F4, 5);
        if (object_gate_byte) goto leave;
        BLOCK(0x8011D408, 4);
        // Flag byte 0 or 1 has bit 1 clear and starts roaming; the comparison with 3 below then
        // fails. With 2 the object stays waiting. With 3 it skips the roaming fields, so the
        // increment further down starts from waiting and gives in_sequence.
        if (self->flag_byte() & flag_bit_1) goto check_sequence;
        BLOCK(0x8011D418, 5);
        self->kind_active_byte() = kind_active_roaming;
        self->sub_state() = 0;
        self->state() = roaming;
    check_sequence:
        JOIN(0x8011D42C, 4);
        if (self->flag_byte() != flag_byte_3) goto leave;
        BLOCK(0x8011D43C, 3);
        CALL(resident_80042354(1, 1), 0x8011D448, 5);
        {
            const u8 next = self->state() + 1;
            self->sub_state() = 0;
            self->state() = next;
        }
        goto leave;

    sequence:
        BLOCK(0x8011D45C, 2);
        CALL(closing_sequence(self), 0x8011D464, 2);
        // While the answer is 0 the state stays in_sequence. Once back in waiting, the object
        // roams again as soon as a run gets past the gate with bit 1 clear.
        if (v0 == 0) goto leave;
        BLOCK(0x8011D46C, 2);
        self->state() = waiting;
        goto leave;

    roam_about:
        BLOCK(0x8011D474, 2);
        CALL(resident_8007778C(self), 0x8011D47C, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x8011D484, 2);
        CALL(resident_80076D68(self), 0x8011D48C, 4);
        // The gate works differently here than in the wait: there it holds the object where it is,
        // here it ends the roaming. Flag byte 3 also only stops the object on this run; the
        // sequence needs a later run in waiting that reads 3 again.
        if (self->flag_byte() & flag_bit_1) goto stop;
        BLOCK(0x8011D49C, 5);
        if (!object_gate_byte) goto roam;
    stop:
        BLOCK(0x8011D4B0, 6);
        // This undoes the kind_active_roaming set when roaming began, and the object takes up its
        // stop index again, as at set-up, before it waits.
        self->kind_active_byte() = kind_active_9;
        CALL(resident_80041768(self, self->stop_index(), call_80041768_a2), 0x8011D4C8, 2);
        self->state() = waiting;
        goto leave;
    roam:
        BLOCK(0x8011D4D0, 2);
        CALL(wander(self), 0x8011D4D8);
    leave:
        BLOCK(0x8011D4D8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::placed_objects

BODY(stage_g, func_8011D4E8, stage_g::placed_objects::placed_object_behaviour_body());
BODY(stage_g, func_8011D390, stage_g::placed_objects::roaming_steps_body());
BODY(stage_g, func_8011DBD8, stage_g::placed_objects::stand());
