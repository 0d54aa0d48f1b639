// The main actor's placement by the entry byte: where the main actor and the view are put, and which code each case
// hands over with its callback.
#include "game/transform.h"
#include "overlays/stage-z/area/area.h"
#include "overlays/stage-z/main-actor-layout-states/states.h"

namespace {

using namespace stage_z_area;
using namespace stage_z_main_actor;

/// The entry bytes that the placement clearing byte 0x800BF816 tests, in its order.
enum Entry { entry_0 = 0, entry_1 = 1, entry_2 = 2, entry_3 = 3, entry_6 = 6 };
/// The codes that the cases of the entry placement table hand over with the callback.
constexpr int code_80111108 = 26, code_8011114C = 28, code_80111180 = 30, code_801111D4 = 32, code_80111228 = 22;
constexpr int entry_count = 8, zone_8011114C = 11;
constexpr int sub_state_3 = 3,
              state_0x1A = 0x1A;  // the sub-state +6, and the state handed to resident_object_change_state

constexpr Table<Address> entry_placement_cases{0x8010964C};
constexpr Address case_80111270 = 0x80111270;
constexpr Routine handed_over_routine{0x80111A74};  // the callback routine

// This handle on register s1 is shared by the helpers below, which take no actor argument. Both
// routines assign main_actor to it right after frame.open(), and no helper may run before that.
constexpr Ref<MainActor> main{s1};

void set_state_0x24() {
    main->state() = State::state_0x24;
    main->sub_state() = 0;
}

/// For the cases that set +0x16B to 8 and hand over with the callback.
void set_byte_16B_to_8() {
    main->byte_16B() = byte_16B_value_8;
    const s16 h = main->direction_of_motion();
    set_state_0x24();
    // This stays set on return, so a case that uses the helper has to go on to hand_over, where it
    // is cleared after the call.
    scratch_1F80019C = set_around_call;
    scratch_1F800210 = h;
}

// The new y is stored first, so resident_80056D44 runs with the actor already at that height.
// State and scratch_1F80019C are left alone, which is why the callers go through clear_byte_841
// and do not jump straight to hand_over.
Call place_at_y(s32 y) {
    main->byte_16B() = 0;
    main->byte_146() = 0;
    main->y() = y;
    return resident_80056D44(main, 0);
}

// The entry byte picks a case from a table, and the cases with a code either load it into a1 for a
// shared tail or make the call themselves. The case with code 30, for example, writes x 13757 and
// z 15945, sets state 0x24 and reaches hand_over with a1 at 30.
Answer place_and_set_byte_816() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int e{v1}, code{a1};

    ROUTINE(0x801110A4, 8) {
        frame.open();
        main = main_actor;
        CALL(resident_80054198(main), 0x801110C4, 10);
        // run_view_limits reads this byte: in view state 1 and zone 1 it keeps the view point's z
        // between 10744 and 12190 while the byte is set, and only applies the lower bound 4860
        // while it is clear.
        progress_800BF816 = true;
        e = entry_byte;
        focus_object_ptr = nullptr;
        s0 = scratchpad;
        // This test must come before the table is indexed: 7 is the last byte looked up, and 8
        // already goes to the case without a callback.
        if (e >= entry_count) return continue_at(case_80111270);
        BLOCK(0x801110EC, 7);
        JUMP(entry_placement_cases[e])
        CASE(0x80111108, 17) {
            set_byte_16B_to_8();
            code = code_80111108;
            goto hand_over;
        }
        CASE(0x8011114C, 9) {
            // Zone 11 also moves the view-limit routine on from view state 1 to 2.
            main->zone() = zone_8011114C;
            CALL(place_at_y(-8640), 0x80111170, 4);
            code = code_8011114C;
            goto clear_byte_841;
        }
        CASE(0x80111180, 21) {
            main->x() = 13757;
            main->z() = 15945;
            set_byte_16B_to_8();
            code = code_80111180;
            goto hand_over;
        }
        CASE(0x801111D4, 7) {
            CALL(place_at_y(-7700), 0x801111F0, 3);
            code = code_801111D4;
        // Cases that came through place_at_y enter here because scratch_1F80019C is not set yet;
        // those that used set_byte_16B_to_8 enter at hand_over, which leaves progress_800BF841
        // untouched.
        clear_byte_841:
            JOIN(0x801111FC, 7);
            progress_800BF841 = false;
            scratch_1F80019C = set_around_call;
        hand_over:
            JOIN(0x80111218, 2);
            CALL(resident_80044BD4(handed_over_routine, code, 0, 3), 0x80111220, 2);
            scratch_1F80019C = 0;
        }
        CASE(0x80111228, 9) {
            scratch_1F80019C = set_around_call;
            CALL(resident_80044BD4(handed_over_routine, code_80111228, 0, 3), 0x8011124C, 9);
            scratch_1F80019C = 0;
            // 0x80111250 is a jump target of its own: entering here gives the same state and z
            // 6500 without handing over a code.
            ENTRY(0x80111250, 8);
            main->state() = State::state_0x24;
            main->byte_16B() = 0;
            main->byte_146() = 0;
            main->sub_state() = 0;
            main->z() = 6500;
        }
        ALSO(0x80111250);
        CASE(0x80111270, 8) {
            const s16 h = main->direction_of_motion();
            main->byte_16B() = byte_16B_value_8;
            set_state_0x24();
            scratch_1F800210 = h;
        }
        END_JUMP
        JOIN(0x80111290, 4);
        CALL(resident_80074F24(area_number), 0x801112A0, 5);
        return frame.ret();
    }
}

/// Entry bytes 1 and 3: the main actor is put into sub-state 3 through the resident object routines, and the
/// view_record is set up.
Answer hand_to_resident_routines(Ref<Record800E8008> view) {
    SECTION(0x801113E8) {
        JOIN(0x801113E8, 4);
        main->trigger_word_6A() = 0;
        main->grab_state() = 4;
        main->side() = 0;
        CALL(resident_80055284(main), 0x801113F8, 4);
        CALL(resident_object_change_state(main, state_0x1A, 0), 0x80111408, 9);
        view->word_18() = 0;
        // The actor's y is read after both resident calls, so a change they make to it is taken
        // over. first_vector gets it before its fine_y is copied on to scratch_1F8000DC.
        view->first_vector()->y() = main->y();
        scratch_1F8000DC->fine_y() = view->first_vector()->fine_y();
        CALL(resident_8006D950(view, view->first_vector()), 0x8011142C, 2);
        CALL(resident_8006E0F0(view), 0x80111434, 2);
        CALL(resident_8006E918(view), 0x8011143C, 2);
        return done();
    }
}

// The entry byte is tested by comparison here, not through a table. Each branch writes the
// sub-state, 3 for entries 1 and 3 and 0 otherwise, and then meets the others at the closing call.
Answer place_and_clear_byte_816() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};
    constexpr Int e{s0};
    constexpr Ref<Record800E8008> view{s2};

    ROUTINE(0x801112B4, 20) {
        frame.open();
        view = stage_z_view_record, main = main_actor;
        progress_800BF816 = false;
        view->byte_64() = 0;
        focus_object_ptr = nullptr;
        e = entry_byte;
        main->state() = State::state_0x24;
        main->state_byte_07() = 0;
        PASS(0x80111324, 3, e >= entry_1);
        PASS(0x8011136C, 2, e >= entry_2);
        PASS(0x801113AC, 2, e >= entry_3);
        PASS(0x80111444, 2, e > entry_3);
        SELECT(e)
        WHEN(entry_0) {
            BLOCK(0x80111304, 8);
            main->sub_state() = 0;
            view_point->x() = 17360;
            view_point->z() = 8864;
        }
        WHEN(entry_1) {
            BLOCK(0x80111330, 5);
            progress_800BF841 = false;
            main->sub_state() = sub_state_3;
            CALL(resident_80053D90(main), 0x80111344, 10);
            // The position is written after resident_80053D90, so these coordinates stand whatever
            // that call leaves there.
            set_position(main->position(), {15744, -9220, 11393});
            // Zone 1 takes the view-limit routine from view state 2 back to 1.
            main->zone() = 1;
            goto to_resident_routines;
        }
        WHEN(entry_2) {
            BLOCK(0x80111374, 14);
            main->x() = 14487;
            main->z() = 14846;
            main->sub_state() = 0;
            // This is the point that zone_case_80111950 pans to while byte 0x800BF816 is clear, so
            // the view point starts at the end of that pan.
            set_position(view_point, point_b);
        }
        WHEN(entry_3) {
            BLOCK(0x801113B4, 5);
            progress_800BF841 = false;
            main->sub_state() = sub_state_3;
            main->state_byte_07() = 1;
            CALL(resident_80053D90(main), 0x801113C8, 8);
            set_position(main->position(), {14976, -8456, 7281});
        to_resident_routines:
            RUN(0x801113E8, 0x8011143C, hand_to_resident_routines(view));
        }
        WHEN(entry_6) {
            BLOCK(0x8011144C, 3);
            main->sub_state() = 0;
            main->z() = 6750;
        }
        else {
            // Entries 4, 5, 7 and above end here: the actor keeps its position and only the
            // sub-state is reset.
            BLOCK(0x80111458, 1);
            main->sub_state() = 0;
        }
        JOIN(0x8011145C, 2);
        CALL(resident_80054198(main), 0x80111464, 7);
        main->byte_16B() = 0;
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801110A4, place_and_set_byte_816());
BODY(stage_z, func_801112B4, place_and_clear_byte_816());
