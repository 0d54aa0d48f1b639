// The main actor meets every active entry of list A of the first descriptor.
#include "game/main_actor_contact.h"
#include "overlays/stage-z/area/area.h"
#include "overlays/stage-z/contacts/contacts.h"

namespace {

using namespace stage_z_contacts;

constexpr int kind_count = 80;
constexpr int value_120 = 120;             // into the main actor's +0x172
constexpr u8 step_3 = 3;                   // into the main actor's step byte
constexpr u8 kind_active_3 = 3;            // into the entry's +0
constexpr u8 byte_0C_9 = 9;                // the entry's +0xC that routes it to func_8010B724
constexpr u8 bit_value_4 = 4, mask_6 = 6;  // tested in the acting record's +0
constexpr int mode_1 = 1, mode_2 = 2;      // values of MainActor::mode_byte_144, tested for 1 and 2

/// Values of the third argument of resident_80020364.
enum Argument80020364 { argument_0 = 0, argument_1 = 1, argument_2 = 2, argument_0x40 = 0x40, argument_0x80 = 0x80 };

constexpr Table<Address> kind_table{0x801092A0};
// contact_placement_without_status_test: the contact routine for the entries whose +0xC is 9.
constexpr Routine contact_placement_without_status_test{0x8010B724}, placement_worker{0x8010AA70},
    step_3_worker{0x8010ABA0}, place_apart{0x8010B5E8};

/// What resident_8001F40C and resident_80020364 answer that the code tells apart; the roles are the resident's.
constexpr s32 answer_2 = 2, answer_3 = 3;

bool is_below_2(s32 result) { return result < answer_2; }

/// The acting record's flag halfword +0x17E, read once for both of its tests.
constexpr Int flag_halfword{v1};
bool leaves_alone(Ptr<MainActor> acting) {
    flag_halfword = u16(acting->flag_halfword());
    return flag_halfword & MainStatus::stops_contacts;
}
bool has_bit_8000() { return flag_halfword & MainStatus::bit_8000; }

bool has_bit_value_4(Ptr<MainActor> acting) { return acting->step_byte_00() & bit_value_4; }
bool has_mask_6(Ptr<MainActor> acting) { return acting->step_byte_00() & mask_6; }

Call call_8001FDB4(Ptr<Actor> entry, int low_bits, int a2_value, int a3_value) {
    return resident_8001FDB4(entry, s16(0x8000 | low_bits), a2_value, a3_value);
}

// ---- the contacts ----

/// Places the entry, or the main actor when the entry's +0x5F is set, at their summed reaches from each other. Answers
/// 1 after the placement step, 0 when it stops early.
Answer placement_worker_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<MainActor> main{s1};
    constexpr Ref<Actor> entry{s2};

    ROUTINE(0x8010AA70, 9) {
        frame.open();
        main = a0, entry = a1;
        CALL(resident_8001F40C(main, entry, 1), 0x8010AA94, 6);
        if (answer < 0) return frame.ret(false);
        CALL(resident_8001FF7C(main, entry, answer, 1), 0x8010AAAC, 10);
        if (contacts_stopped(main)) return frame.ret(false);
        RUN(0x8010AAD4, 0x8010AAF8, measure_push(main, entry, 30));
        if (entry->push_direction_code() == 0) {
            push_other_away(main, entry);
        } else if (!has_bit_value_4(main)) {
            place_beside(main, entry, push_x, push_z);
        }
        note_contact_direction(main);
        return frame.ret(true);
    }
}

/// +0 = 3, +4 = 2, +5 = 0, +6 = 0 and the direction byte; the contact angle is read before the entry's bytes are set.
void put_into_3_2_0_0(Ptr<Actor> entry) {
    if (has_flag_0x02(entry)) return;
    const s32 direction = contact_angle;
    entry->kind_active_byte() = kind_active_3;
    entry->main_state() = Life::state_2;
    entry->state() = 0;
    entry->sub_state() = 0;
    entry->direction_byte() = to_byte_angle(direction);
}

/// resident_turn_direction with the main actor's heading +0x56 as the first angle and the contact angle as the
/// second, the other way round from the turns into the push direction codes; the heading is read first.
Call measure_turn_from_heading(Ptr<MainActor> main) {
    const s16 heading = main->heading();
    return resident_turn_direction(heading, at<s16>(contact_angle.address), 0);
}

void move_to_step_3(Ptr<MainActor> main, s32 direction) {
    main->direction_byte() = to_byte_angle(direction);
    main->main_state() = MainState::state_2;
    main->state() = State2::state_2;
    main->step_byte_00() = step_3;
    main->sub_state() = 0;
    main->half_172() = value_120;
}

/// By the main actor's mode byte +0x144: puts the entry into state 3 or passes it to resident_8001FDB4; otherwise it
/// moves the main actor to step 3.
Answer step_3_worker_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> main{s1};
    constexpr Ref<Actor> entry{s0};
    constexpr Int mode{v1};

    ROUTINE(0x8010ABA0, 18) {
        frame.open();
        main = a0, entry = a1;
        if (object_gate_byte || leaves_alone(main)) goto finish;
        if (has_bit_8000()) {
            CALL(resident_8001F830(main, entry), 0x8010ABE8, 2);
            goto finish;
        }
        CALL(resident_8001F40C(main, entry, 1), 0x8010AC00, 20);
        if (answer < 0) goto finish;
        mode = main->mode_byte_144();
        if (mode == mode_2 || (mode == mode_1 && main->byte_61() & 1)) {
            put_into_3_2_0_0(entry);
        } else if (mode == mode_1 && is_below_2(answer)) {
            CALL(call_8001FDB4(entry, 5, 3, 32), 0x8010AC74, 2);
        } else IF (AT(0x8010ACC0, 18, !object_gate_byte && !has_mask_6(main) && !has_flag_0x02(entry))) {
            CALL(measure_turn_from_heading(main), 0x8010AD08, 18);
            move_to_step_3(main, contact_angle + (answer ? 0 : half_turn));
        }
    finish:
        JOIN(0x8010AD50, 5);
        return frame.ret();
    }
}

/// Places the main actor apart from the entry along the contact direction and turns it; with +0x144 = 1 and a
/// resident_8001F40C answer below 2 it passes the entry to resident_8001FDB4 instead.
Answer place_apart_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<MainActor> main{s2};
    constexpr Ref<Actor> entry{s3};

    ROUTINE(0x8010B5E8, 17) {
        frame.open();
        main = a0, entry = a1;
        if (leaves_alone(main)) goto finish;
        if (has_bit_8000()) {
            CALL(resident_8001F054(main, entry), 0x8010B62C, 2);
            goto finish;
        }
        CALL(resident_8001F40C(main, entry, 0), 0x8010B644, 12);
        if (answer < 0) goto finish;
        if (main->mode_byte_144() == mode_1 && is_below_2(answer)) {
            CALL(call_8001FDB4(entry, 4, 16, 30), 0x8010B67C, 2);
            goto finish;
        }
        RUN(0x8010B690, 0x8010B6B4, measure_push(main, entry, 19));
        push_main_actor_aside(main, entry);
        CALL(measure_turn(main->direction_of_motion()), 0x8010B700, 2);
        set_push_direction_code(main, answer);
    finish:
        JOIN(0x8010B708, 7);
        return frame.ret();
    }
}

constexpr Frame handler_frame{32, 16, s0, s1, ra};
// The walk's main actor, which is the acting record A of its handlings.
constexpr Ref<MainActor> main{s1};
// The acting record A that the caller hands the two handlers of their own in a0.
constexpr Ref<MainActor> acting{s1};
// The walk's entry; in the two handlers, B, the other record.
constexpr Ref<Actor> other{s0};

/// On contact the acting record takes the direction byte of the contact angle and the other record goes to state
/// 2/2/0/0.
Answer put_other_into_state_2(Ref<MainActor> acting) {
    SECTION(0) {
        if (contacts_stopped(acting)) return done();
        BLOCK(0x00, 2);
        CALL(resident_80022F04(acting, other), 0x08, 2);
        IF (!answer, OR(0x10, 5, has_mask_6(acting))) return done();
        BLOCK(0x24, 8);
        CALL(angle_then_resident_80022D08(acting, nullptr, 1), 0x44, 3);
        CALL(resident_80058304(acting, 0), 0x50, 5);
        put_record_into_state_2(other, 0);
        return done();
    }
}

Answer put_other_into_state_2_handler() {
    ROUTINE(0x8010E7EC, 10) {
        handler_frame.open();
        acting = a0, other = a1;
        RUN(0x8010E814, 0x8010E864, put_other_into_state_2(acting));
        JOIN(0x8010E878, 5);
        return handler_frame.ret();
    }
}

/// When resident_80020364 answers 3, the other record takes the turn from the acting record's heading +0x140 towards
/// the contact angle.
Answer store_turn_handler() {
    ROUTINE(0x8010E760, 10) {
        handler_frame.open();
        acting = a0, other = a1;
        if (leaves_alone(acting)) goto finish;
        BLOCK(0x8010E788, 3);
        if (has_bit_8000()) {
            BLOCK(0x8010E794, 2);
            CALL(resident_8001F830(acting, other), 0x8010E79C, 2);
            goto finish;
        }
        BLOCK(0x8010E7A4, 4);
        CALL(resident_80020364(acting, other, argument_0x80), 0x8010E7B4, 3);
        if (answer == answer_3) {
            BLOCK(0x8010E7C0, 4);
            CALL(measure_turn(acting->direction_of_motion()), 0x8010E7D0, 2);
            set_push_direction_code(other, answer);
        }
    finish:
        JOIN(0x8010E7D8, 5);
        return handler_frame.ret();
    }
}

// ---- the walk ----

Answer store_turn() {
    SECTION(0x8010D580) {
        if (leaves_alone(main)) return done();
        if (has_bit_8000()) {
            CALL(resident_8001F830(main, other), 0x8010D580, 2);
            return done();
        }
        CALL(resident_80020364(main, other, argument_0x80), 0x8010D594, 8);
        if (answer == answer_3) {
            CALL(measure_turn(main->direction_of_motion()), 0x8010D5B4, 3);
            set_push_direction_code(other, answer);
        }
        return done();
    }
}

Argument80020364 argument_by_flags() {
    if (stage_z_area::progress_800BFE56_bit_0x20()) return argument_0x40;
    return has_flag_0x02(other) ? argument_1 : argument_2;
}

Answer main_actor_pass() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Entry next_word{s2};
    constexpr Int index{v1};

    ROUTINE(0x8010D490, 17) {
        frame.open();
        main = a0;
        if (!begin_list_a(next_word, lists_0)) goto finish;
        s3 = kind_table;
        do {
            // Thirteen instructions hold the head only with the entry's load in the count load's delay slot.
            JOIN(0x8010D4D4, 13);
            if (!take_active(next_word, other)) goto next;
            if (other->byte_0C() == byte_0C_9) {
                BLOCK(0x8010D508, 8);
                if (!(main->flag_halfword() & MainStatus::bits_8200))
                    CALL(contact_placement_without_status_test(main, other), 0x8010D528, 2);
                goto next;
            }
            BLOCK(0x8010D530, 11);
            if (u32(index = other->kind() - 1) >= kind_count) goto next;
            JUMP_OUT(kind_table[index])
            CASE(0x8010D55C, 9) RUN(0x8010D580, 0x8010D5B4, store_turn());
            CASE(0x8010D5C0, 3) CALL(resident_800205CC(main, other), 0x8010D5CC, 2);
            CASE(0x8010D5D4, 15) CALL(resident_80020364(main, other, argument_by_flags()), 0x8010D6F0);
            CASE(0x8010D620, 3) CALL(placement_worker(main, other), 0x8010D62C, 2);
            CASE(0x8010D634, 6) RUN(0x8010D64C, 0x8010D69C, put_other_into_state_2(main));
            CASE(0x8010D6B4, 3) CALL(step_3_worker(main, other), 0x8010D6C0, 2);
            CASE(0x8010D6C8, 3) CALL(place_apart(main, other), 0x8010D6D4, 2);
            CASE(0x8010D6DC, 5) CALL(resident_80020364(main, other, argument_0), 0x8010D6F0);
            END_JUMP
        next:
            BLOCK(0x8010D6F0, 5);
        } while (walk_goes_on());
    finish:
        BLOCK(0x8010D704, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8010AA70, placement_worker_body());
BODY(stage_z, func_8010ABA0, step_3_worker_body());
BODY(stage_z, func_8010B5E8, place_apart_body());
BODY(stage_z, func_8010D490, main_actor_pass());
BODY(stage_z, func_8010E760, store_turn_handler());
BODY(stage_z, func_8010E7EC, put_other_into_state_2_handler());
