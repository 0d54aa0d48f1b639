// The first code-match machine: it waits until the category of main_actor's half +0x6A is 0x2 and its match code is
// the object's own, links the record that resident_8007E038 hands out for the code, and releases it (its byte +4 set
// to 2) once a countdown of 60 calls has run out and the category is no longer 0x2.
#include "overlays/stage-g/code-match-objects/code_match.h"

namespace stage_g::code_match {
namespace {

constexpr Table<u32> timed_match_cases{0x80109554};
constexpr s16 release_frames = 60;

/// a0: the object. Each call is one frame of the machine on sub-state +6; other sub-states do nothing.
Answer timed_release_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<CodeMatchObject> object{s0};
    constexpr Ref<MainActor> main{a1};
    constexpr Ref<MatchLinkRecord> linked{v1};
    constexpr Int sub_state{v1}, index{v1}, code{v1}, low{a0}, bits{a0}, id{a0}, left{v0}, left_bits{v1};
    constexpr Address code_zero = 0x80116B54;

    STORES(0x801169DC, 0x801169E8, 0x80116B68, 0x80116B7C, 0x80116BA4, 0x80116BAC, 0x80116BC0, 0x80116BF8, 0x80116BFC,
           0x80116C00);
    ROUTINE(0x801169D8, 9) {
        frame.open();
        object = a0;
        main = main_actor;
        sub_state = object->sub_state();
        if (sub_state == waiting_for_code) goto wait_for_code;
        BLOCK(0x801169FC, 3);
        v0 = 1;
        if (sub_state == counting_down) goto count_down;
        BLOCK(0x80116A08, 2);
        goto leave;

    wait_for_code:
        BLOCK(0x80116A10, 6);
        v1 = category_2;
        v0 = s16(main->half_6A()) & category_bits;
        low = main->half_6A() & index_bits;
        if (v0 != category_2) goto leave;
        BLOCK(0x80116A28, 3);
        v0 = 5;
        index = 0;
        if (low == 5) goto indexed;
        RUN(0x80116A34, 0x80116AB0, index_the_low_bits(low));
    indexed:
        JOIN(0x80116AB4, 6);
        bits = main->half_6A() & bits_4_to_7;
        v0 = 0x80110000;
        if (u32(index) >= 8) return continue_at(code_zero);
        BLOCK(0x80116ACC, 7);
        v0 = timed_match_cases[index];
        v1 = timed_match_cases.address + (index << 2);
        RUN(0x80116AE8, 0x80116B54, code_of_case(bits));
        JOIN(0x80116B58, 4);
        a0 = object->expected_code();
        if (a0 != code) {
            v1 = release_frames;
            goto leave;
        }
        v1 = release_frames;
        BLOCK(0x80116B68, 12);
        object->release_countdown() = v1;
        ++object->sub_state();
        v1 = match_link_id_table.address;
        id = match_link_id_table[a0];
        v0 = no_link_id;
        if (id == no_link_id) goto no_link;
        BLOCK(0x80116B98, 2);
        CALL(resident_8007E038(id, link_call_a1), 0x80116BA0, 2);
        object->link() = v0;
        goto leave;
    no_link:
        BLOCK(0x80116BA8, 2);
        object->link() = 0;
        goto leave;

    count_down:
        BLOCK(0x80116BB0, 4);
        left = object->release_countdown();
        left_bits = u16(object->release_countdown());
        if (left == 0) {
            left = left_bits - 1;
            goto counted;
        }
        left = left_bits - 1;
        BLOCK(0x80116BC0, 1);
        object->release_countdown() = left;
    counted:
        JOIN(0x80116BC4, 5);
        v0 = s16(main->half_6A()) & category_bits;
        v1 = category_2;
        if (v0 == category_2) goto leave;
        BLOCK(0x80116BD8, 4);
        v0 = object->release_countdown();
        if (v0 != 0) goto leave;
        BLOCK(0x80116BE8, 4);
        linked = object->link();
        v0 = release_value;
        if (linked == 0) goto unlinked;
        BLOCK(0x80116BF8, 2);
        linked->byte_04() = release_value;
        object->link() = 0;
    unlinked:
        JOIN(0x80116C00, 1);
        object->sub_state() = waiting_for_code;
    leave:
        JOIN(0x80116C04, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::code_match

BODY(stage_g, func_801169D8, stage_g::code_match::timed_release_body());
