// A springy object, solid where one of its parts stands. It repels a run against it and gives way under a fall.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

// Tests the main actor against one part of the board and answers a contact in one of three ways:
// not at all, with a push sideways, or with a placement in height. touch_board_at_part measures
// the overlap and picks the way, then push_aside or place_on_board carries it out. They take no
// parameters but work on the same fixed registers and on the global contact_angle, so the
// measuring has to come first. What the contact did to the board is left in its press and event
// fields.
struct Springboard : Actor {
    FIELD(u8, press, 0x5E)
    FIELD(u8, swaying_hard, 0x5F)
    FIELD(s16, throws, 0x62)  // 0: it is only stood on
};

enum Result { untouched, pushed_aside, placed };
enum Press { stood_on, pressed, pressed_hard };
enum Knock { knocked_one_way = 2, knocked_other_way = 3 };  // its event
constexpr int shifted_variant = 5, variant_shift = -70;
constexpr int grazing_depth = 2;  // sideways: so slight a contact is never one from above or below
// Both limits are exclusive: a dash at exactly 0x1A00 knocks nothing, and a rebound at exactly
// 0x2C00 does not press.
constexpr int knocking_speed = 0x1A00, pressing_speed = 0x2C00;

constexpr Ref<Player> player{s1};
constexpr Ref<Springboard> board{s2};
constexpr Ref<Part> centre{fp};
constexpr Int shift_x{s6}, dx{s0}, dz{s4}, gap{s7}, clearance{s3}, offset{s5}, result{v0};

void repel() {
    enter_state(player, MainActorState::state_19);
    note_contact_direction(player);
}

/// A hard sway repels the main actor; so does a dash into the board, which also knocks that.
Answer push_aside() {
    constexpr Int heading_into_it{v0}, knock{v0}, angle{a0}, loaded_speed{a0};
    // This is the register that held dx, so dx is gone once the speed is written.
    constexpr Var<s16> speed{s0};

    SECTION(0x8010B730) {
        BLOCK(0x8010B730, 2);
        CALL(resident_cos(angle), 0x8010B738, 9);
        push_x = along_reach(player, board, v0);
        // The angle comes from contact_angle this time, because the cosine call need not preserve
        // a0.
        CALL(resident_sin(contact_angle), 0x8010B75C, 20);
        {
            const s32 push_z = along_reach(player, board, v0);
            player->x() = centre->x() + shift_x + push_x;
            player->flag_60() = true;
            // The push is added in x but subtracted in z: at a quarter turn the cosine is 0, and
            // the main actor ends up straight beside the centre, towards lower z.
            const s32 z = centre->z() - push_z;
            (void)measure_turn_of(player);
            player->z() = z;  // in the delay slot of the call
        }
        CALL(resident_turn_direction(a0, a1, a2), 0x8010B7AC, 6);
        set_turn_code(player, v0);
        CALL(resident_turn_direction(player->heading(), at<s16>(contact_angle.address), 0), 0x8010B7C4, 2);
        if (!heading_into_it) goto finish;
        BLOCK(0x8010B7CC, 4);
        if (board->swaying_hard() == 1) {
            // An actor already in state_19 is not repelled again, so a lasting contact does not
            // keep re-entering that state. The push-out above has been applied regardless.
            IF (AT(0x8010B7DC, 4, player->main_state() != Life::running),
                OR(0x8010B7EC, 4, player->state() == MainActorState::state_19))
                return done();
            BLOCK(0x8010B7FC, 7);
            repel();
            goto finish;
        }
        BLOCK(0x8010B818, 4);
        if (!player->fast_mode()) goto finish;
        BLOCK(0x8010B828, 4);
        if (ceiling_bump_gate != 1) return done();
        BLOCK(0x8010B838, 4);
        loaded_speed = u16(player->speed());
        // The 16-bit variable restores the sign of the unsigned load, so that moving backwards
        // counts too: 0xE000 becomes -0x2000, is negated to 0x2000 and exceeds knocking_speed.
        if ((speed = loaded_speed) < 0) {
            BLOCK(0x8010B848, 1);
            speed = -loaded_speed;
        }
        JOIN(0x8010B84C, 5);
        if (speed <= knocking_speed) return done();
        IF (AT(0x8010B860, 4, player->main_state() == Life::running),
            AND(0x8010B870, 4, player->state() != MainActorState::state_19)) {
            BLOCK(0x8010B880, 14);
            repel();
            // Turning the angle back by a quarter lets one comparison halve the circle: of its
            // 4096 steps, 1024 to 3071 become 0 to 2047 and knock one way, the rest the other. The
            // turned value stays in contact_angle, so repel must run before this.
            if ((contact_angle = (contact_angle - quarter_turn) & angle_mask) < half_turn) {
                BLOCK(0x8010B8B8, 2);
                knock = knocked_one_way;
            } else {
                BLOCK(0x8010B8C0, 1);
                knock = knocked_other_way;
            }
            JOIN(0x8010B8C4, 1);
            board->event() = knock;
        }
    finish:
        JOIN(0x8010B8C8, 2);
        return done();
    }
}

// Ends the flight and enters state_23, by which place_on_board later recognises a rebound. With
// jump_phase cleared, a further contact only counts as standing until the actor is falling again.
void press_board(Press press) {
    player->jump_phase() = 0;
    board->press() = press;
    player->airborne() = false;
    player->fall_speed() = 0;
    player->state() = MainActorState::state_23;
}

/// Puts the main actor on the board or under it. A fall presses the board, unless it is a light rebound.
Answer place_on_board() {
    constexpr Int pressing_hard{v0};

    SECTION(0x8010B8E4) {
        BLOCK(0x8010B8E4, 13);
        player->contact() = true;
        // Only the low half of offset counts, as a signed number. Since y grows downwards, a
        // negative one puts the main actor above the part.
        place_at_height(player, word(centre->world_y()) + s16(offset));
        board->contact() = true;
        board->speed() = player->speed();
        IF (!board->throws(), OR(0x8010B918, 5, is_immovable(player)),
            OR(0x8010B92C, 4, player->jump_phase() != JumpPhase::falling),
            OR(0x8010B93C, 5, player->main_state() > Life::running))
            goto stand;
        BLOCK(0x8010B950, 2);
        CALL(resident_80055844(), 0x8010B958, 2);
        if (pressing_hard) {
            BLOCK(0x8010B960, 6);
            press_board(pressed_hard);
        } else {
            // Only an actor still in state_23 has to exceed pressing_speed; any other fall that
            // gets this far presses the board, however slow it is.
            IF (AT(0x8010B978, 4, player->state() == MainActorState::state_23),
                AND(0x8010B988, 5, player->vertical_speed() <= pressing_speed))
                goto stand;
            BLOCK(0x8010B99C, 5);
            press_board(pressed);
        }
        JOIN(0x8010B9B0, 3);
        player->sub_state() = 0;
        player->step() = 0;
        return done();

    stand:
        BLOCK(0x8010B9BC, 2);
        CALL(report_landing(player), 0x8010B9C4, 1);
        board->press() = stood_on;
        return done();
    }
}

/// Takes the main actor, the board and the part at which the board stands.
Answer touch_board_at_part() {
    constexpr Frame frame{64, 24, s1, s2, fp, s6, ra, s7, s5, s4, s3, s0};
    constexpr Local<u16> distance{16};
    constexpr Int depth{a1}, angle{a0};

    STORES(0x8010B59C, 0x8010B5A4, 0x8010B5AC, 0x8010B5B4, 0x8010B5B8, 0x8010B5BC, 0x8010B5C0, 0x8010B5C4, 0x8010B5C8,
           0x8010B5CC, 0x8010B634, 0x8010B720, 0x8010B784, 0x8010B790, 0x8010B7A8, 0x8010B7B4, 0x8010B800, 0x8010B804,
           0x8010B808, 0x8010B814, 0x8010B884, 0x8010B888, 0x8010B88C, 0x8010B894, 0x8010B8A8, 0x8010B8C4, 0x8010B8EC,
           0x8010B900, 0x8010B90C, 0x8010B914, 0x8010B960, 0x8010B964, 0x8010B968, 0x8010B96C, 0x8010B974, 0x8010B99C,
           0x8010B9A0, 0x8010B9A4, 0x8010B9A8, 0x8010B9AC, 0x8010B9B0, 0x8010B9B8, 0x8010B9C4);
    ROUTINE(0x8010B598, 18) {
        frame.open();
        player = a0, board = a1, centre = a2;
        shift_x = 0;
        if (board->variant() == shifted_variant) {
            BLOCK(0x8010B5E0, 1);
            // A part at x 1000 is then treated as standing at 930. The push-out adds the same
            // shift, so that measuring and placing agree on the centre.
            shift_x = variant_shift;
        }
        JOIN(0x8010B5E4, 20);
        dx = player->x() - (centre->x() + shift_x);
        dz = player->z() - centre->z();
        CALL(measure_distance(dx, dz, a1, a3), 0x8010B634, 8);
        // The distance has to be saved before the next line, because result occupies the same
        // register, v0.
        distance = v0;
        result = untouched;
        if (!within_reach(player, board, distance)) goto finish;
        BLOCK(0x8010B654, 16);
        gap = player->y() - centre->y();
        if (!hold_heights_overlap(player, board, gap)) {
            BLOCK(0x8010B694, 2);
            result = untouched;
            goto finish;
        }
        RUN(0x8010B69C, 0x8010B6E0,
            measure_contact(player, board, {dx, dz, depth, gap, clearance, offset}, 17, Bands::held));
        angle = v0;  // the direction, as it was stored
        depth = reach_overlap(player, board, distance);
        // The shallower overlap decides: 10 sideways against 30 in height pushes aside, 30 against
        // 12 places, and a tie places too. With 2 sideways against 1 in height, the second test
        // still pushes aside.
        IF (depth < height_overlap(clearance, gap), OR(0x8010B724, 3, depth <= grazing_depth)) {
            RUN(0x8010B730, 0x8010B8C8, push_aside());
            // Set only after the call, since push_aside uses v0 for its own values.
            result = pushed_aside;
        } else {
            BLOCK(0x8010B8D0, 5);
            result = untouched;
            // A rising actor passes through: neither its position nor the board is changed.
            if (is_rising(player)) goto finish;
            RUN(0x8010B8E4, 0x8010B9C4, place_on_board());
            JOIN(0x8010B9C8, 1);
            result = placed;
        }
    finish:
        JOIN(0x8010B9CC, 12);
        return frame.ret();
    }
}

// Adds the object's part 0 as the third argument and passes the handler's answer on unchanged.
Answer touch_board(Routine touch_at_part) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> object{a1};

    STORES(0x8010F3DC);
    ROUTINE(0x8010F3D8, 5) {
        frame.open();
        CALL(touch_at_part(a0, object, object->part(0)), 0x8010F3EC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010B598, touch_board_at_part());
// Stage D uses the same body, so a change to it affects both stages.
BODY(stage_d, func_80112188, touch_board_at_part());
BODY(stage_a, func_8010F3D8, touch_board(touch_linked_solid));
