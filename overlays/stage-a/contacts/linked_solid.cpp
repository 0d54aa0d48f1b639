// The main actor's contact with a solid object whose position is taken from a linked record: it pushes the main actor
// out sideways, or places it on top of the object or under it, and may switch it into state 19 or 23.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/contacts/linked_position.h"
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

struct LinkedSolid : Actor {
    FIELD(u8, mode_byte, 0x5E)    // 2 or 1 with state 23, 0 after a plain placement
    FIELD(u8, rule_select, 0x5F)  // 1 selects the first state-19 rule, any other value the second
    FIELD(s16, half_62, 0x62)     // 0 skips the state-23 rules
};

enum Result { result_0, pushed_aside, placed };
enum Mode { plain_placement, mode_1, mode_2 };
enum Mark { mark_2 = 2, mark_3 = 3 };  // the second state-19 rule's
constexpr int shifting_byte_03 = 5, x_shift = -70;
constexpr int side_overlap_limit = 2;  // a horizontal overlap of at most this is a side push-out
constexpr int state_19_speed = 0x1A00, state_23_limit_4A = 0x2C00;

constexpr Ref<MainActor> main_actor_record{s1};
constexpr Ref<LinkedSolid> solid{s2};
constexpr Ref<LinkedPosition> linked{fp};
constexpr Int x0{s6}, dx{s0}, dz{s4}, gap{s7}, band_sum{s3}, offset{s5}, result{v0};

void enter_state_19() {
    enter_state(main_actor_record, MainActorState::state_19);
    note_contact_direction(main_actor_record);
}

/// The side push-out, with the two state-19 rules that +0x5F chooses between.
Answer push_aside() {
    constexpr Int turn_answer{v0}, mark{v0}, angle{a0}, loaded_speed{a0}, one{v1}, state_code{v1};
    constexpr Var<s16> speed{s0};

    SECTION(0x8010B730) {
        BLOCK(0x8010B730, 2);
        CALL(resident_cos(angle), 0x8010B738, 9);
        push_x = along_reach(main_actor_record, solid, v0);
        CALL(resident_sin(contact_angle), 0x8010B75C, 20);
        {
            const s32 push_z = along_reach(main_actor_record, solid, v0);
            main_actor_record->x() = linked->x() + x0 + push_x;
            main_actor_record->flag_60() = true;
            const s32 z = linked->z() - push_z;
            (void)measure_turn_of(main_actor_record);
            main_actor_record->z() = z;  // in the delay slot of the call
        }
        CALL(resident_turn_direction(a0, a1, a2), 0x8010B7AC, 6);
        store_turn_direction(main_actor_record->turn_code(), v0);
        CALL(resident_turn_direction(main_actor_record->heading(), at<s16>(contact_angle.address), 0), 0x8010B7C4, 2);
        one = 1;  // the rules' tests compare with it, and the exits leave it
        if (!turn_answer) goto finish;
        BLOCK(0x8010B7CC, 4);
        if (solid->rule_select() == one) {
            IF (AT(0x8010B7DC, 4, main_actor_record->main_state() != one),
                OR(0x8010B7EC, 4, main_actor_record->state() == (state_code = MainActorState::state_19)))
                return done();
            BLOCK(0x8010B7FC, 7);
            enter_state_19();
            goto finish;
        }
        BLOCK(0x8010B818, 4);
        v0 = scratchpad;  // the word at 0x1F800098 is read from it
        if (!main_actor_record->byte_165()) goto finish;
        BLOCK(0x8010B828, 4);
        if (scratch_1F800098 != 1) return done();
        BLOCK(0x8010B838, 4);
        loaded_speed = u16(main_actor_record->speed());
        if ((speed = loaded_speed) < 0) {
            BLOCK(0x8010B848, 1);
            speed = -loaded_speed;
        }
        JOIN(0x8010B84C, 5);
        if (speed <= state_19_speed) return done();
        IF (AT(0x8010B860, 4, main_actor_record->main_state() == Life::state_1),
            AND(0x8010B870, 4, (v1 = scratchpad, main_actor_record->state() != (a0 = MainActorState::state_19)))) {
            BLOCK(0x8010B880, 14);
            enter_state_19();
            if ((contact_angle = (contact_angle - quarter_turn) & angle_mask) < half_turn) {
                BLOCK(0x8010B8B8, 2);
                mark = mark_2;
            } else {
                BLOCK(0x8010B8C0, 1);
                mark = mark_3;
            }
            JOIN(0x8010B8C4, 1);
            solid->contact_mark() = mark;
        }
    finish:
        JOIN(0x8010B8C8, 2);
        return done();
    }
}

void enter_state_23(Mode mode_byte) {
    main_actor_record->byte_145() = 0;
    solid->mode_byte() = mode_byte;
    main_actor_record->byte_148() = false;
    main_actor_record->half_50() = 0;
    main_actor_record->state() = MainActorState::state_23;
}

/// Whether resident_80055844 answered nonzero, which makes the mode 2. The state's number is readied in v0 behind the
/// test, for either way.
bool take_answer_and_state_23() {
    const bool mode_2_due = v0 != 0;
    v0 = MainActorState::state_23;
    return mode_2_due;
}

/// The vertical placement on top of the object or under it, with the state-23 rules.
Answer place_vertically() {
    constexpr int value_2 = 2;  // of +0x145, which the state-0x17 rules require
    constexpr Int required{v0}, state_code{v1};

    SECTION(0x8010B8E4) {
        BLOCK(0x8010B8E4, 13);
        main_actor_record->contact() = true;
        place_at_height(main_actor_record, word(linked->y_word()) + s16(offset));
        solid->contact() = true;
        solid->speed() = main_actor_record->speed();
        IF (!solid->half_62(), OR(0x8010B918, 5, (required = value_2, has_flag_0x04(main_actor_record))),
            OR(0x8010B92C, 4, main_actor_record->byte_145() != required),
            OR(0x8010B93C, 5, main_actor_record->main_state() > Life::state_1))
            goto plain_placement_step;
        BLOCK(0x8010B950, 2);
        CALL(resident_80055844(), 0x8010B958, 2);
        if (take_answer_and_state_23()) {
            BLOCK(0x8010B960, 6);
            enter_state_23(mode_2);
        } else {
            IF (AT(0x8010B978, 4, main_actor_record->state() == (state_code = MainActorState::state_23)),
                AND(0x8010B988, 5, main_actor_record->half_4A() <= state_23_limit_4A))
                goto plain_placement_step;
            BLOCK(0x8010B99C, 5);
            enter_state_23(mode_1);
        }
        JOIN(0x8010B9B0, 3);
        main_actor_record->sub_state() = 0;
        main_actor_record->step() = 0;
        return done();

    plain_placement_step:
        BLOCK(0x8010B9BC, 2);
        CALL(resident_80022C78(main_actor_record), 0x8010B9C4, 1);
        solid->mode_byte() = plain_placement;
        return done();
    }
}

/// Takes the main actor, the object and the linked record at whose position the object stands.
Answer touch_at_linked_record() {
    constexpr Frame frame{64, 24, s1, s2, fp, s6, ra, s7, s5, s4, s3, s0};
    constexpr Local<u16> distance{16};
    constexpr Int ph{a1}, angle{a0};

    STORES(0x8010B59C, 0x8010B5A4, 0x8010B5AC, 0x8010B5B4, 0x8010B5B8, 0x8010B5BC, 0x8010B5C0, 0x8010B5C4, 0x8010B5C8,
           0x8010B5CC, 0x8010B634, 0x8010B720, 0x8010B784, 0x8010B790, 0x8010B7A8, 0x8010B7B4, 0x8010B800, 0x8010B804,
           0x8010B808, 0x8010B814, 0x8010B884, 0x8010B888, 0x8010B88C, 0x8010B894, 0x8010B8A8, 0x8010B8C4, 0x8010B8EC,
           0x8010B900, 0x8010B90C, 0x8010B914, 0x8010B960, 0x8010B964, 0x8010B968, 0x8010B96C, 0x8010B974, 0x8010B99C,
           0x8010B9A0, 0x8010B9A4, 0x8010B9A8, 0x8010B9AC, 0x8010B9B0, 0x8010B9B8, 0x8010B9C4);
    ROUTINE(0x8010B598, 18) {
        frame.open();
        main_actor_record = a0, solid = a1, linked = a2;
        x0 = 0;
        if (solid->byte_03() == shifting_byte_03) {
            BLOCK(0x8010B5E0, 1);
            x0 = x_shift;
        }
        JOIN(0x8010B5E4, 20);
        dx = main_actor_record->x() - (linked->x() + x0);
        dz = main_actor_record->z() - linked->z();
        CALL(measure_distance(dx, dz, a1, a3), 0x8010B634, 8);
        distance = v0;
        result = result_0;
        if (!within_reach(main_actor_record, solid, distance)) goto finish;
        BLOCK(0x8010B654, 16);
        gap = main_actor_record->y() - linked->y();
        if (!heights_overlap_keeping_operands(main_actor_record, solid, gap)) {
            BLOCK(0x8010B694, 2);
            result = result_0;
            goto finish;
        }
        RUN(0x8010B69C, 0x8010B6E0,
            measure_contact(main_actor_record, solid, {dx, dz, ph, gap, band_sum, offset}, 17, HeightOperands::held));
        angle = v0;  // the direction, as it was stored
        ph = reach_overlap(main_actor_record, solid, distance);
        IF (ph < height_overlap(band_sum, gap), OR(0x8010B724, 3, ph <= side_overlap_limit)) {
            RUN(0x8010B730, 0x8010B8C8, push_aside());
            result = pushed_aside;
        } else {
            BLOCK(0x8010B8D0, 5);
            result = result_0;
            if (byte_145_bit_0(main_actor_record)) goto finish;
            RUN(0x8010B8E4, 0x8010B9C4, place_vertically());
            JOIN(0x8010B9C8, 1);
            result = placed;
        }
    finish:
        JOIN(0x8010B9CC, 12);
        return frame.ret();
    }
}

Answer touch_with_link_word(Routine touch_at_link) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> object{a1};

    STORES(0x8010F3DC);
    ROUTINE(0x8010F3D8, 5) {
        frame.open();
        CALL(touch_at_link(a0, object, object->link_word(0)), 0x8010F3EC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010B598, touch_at_linked_record());
BODY(stage_d, func_80112188, touch_at_linked_record());
BODY(stage_a, func_8010F3D8, touch_with_link_word(touch_at_linked_record_routine));
