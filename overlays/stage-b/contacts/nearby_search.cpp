// The search over the B lists for one record near the main actor: the first record accepted ends it, left in
// found_record_ptr and answered.
#include "overlays/stage-b/contacts/steps.h"

namespace stage_b::contacts {
namespace {

constexpr u8 found_mark = 2;  // in a first-list record's contact mark (+0x2B) once it is accepted
constexpr int type_23 = 23, type_73 = 73;
constexpr int byte_0C_9 = 9;  // the +0x0C that a first-list candidate must have

constexpr Entry entry{s1};
constexpr Ref<Actor> candidate{s0}, main_actor_record{s3};

Answer search_first_list() {
    SECTION(0x8010C758) {
        BLOCK(0x8010C758, 1);
        do {
            JOIN(0x8010C75C, 9);
            IF (take_active(entry, candidate), AND(0x8010C780, 4, candidate->byte_0C() == byte_0C_9),
                AND(0x8010C790, 4, candidate->type_02() == type_23)) {
                BLOCK(0x8010C7A0, 6);
                CALL(resident_8002300C(main_actor_record, candidate, 3 * candidate->reach()), 0x8010C7B8, 2);
                if (v0 != 0) {
                    BLOCK(0x8010C7C0, 5);
                    found_record_ptr = candidate;
                    end_walk();
                    candidate->contact_mark() = found_mark;
                }
                JOIN(0x8010C7D4, 1);
            }
            JOIN(0x8010C7D8, 4);
        } while (object_pass_cursor != 0);
        return done();
    }
}

Answer search_second_list() {
    SECTION(0x8010C820) {
        do {
            BLOCK(0x8010C820, 9);
            IF (take_active(entry, candidate), AND(0x8010C844, 4, candidate->type_02() == type_73)) {
                BLOCK(0x8010C854, 5);
                CALL(resident_8002300C(main_actor_record, candidate, 2 * candidate->reach()), 0x8010C868, 2);
                if (v0 != 0) {
                    BLOCK(0x8010C870, 3);
                    end_walk();
                    found_record_ptr = candidate;
                }
                JOIN(0x8010C87C, 1);
            }
            JOIN(0x8010C880, 4);
        } while (object_pass_cursor != 0);
        return done();
    }
}

/// Answers the first one that is near the main actor, or 0.
Answer find_nearby() {
    constexpr Frame frame{40, 16, s1, s3, ra, s2, s0};
    constexpr Int n{v1}, found{v0};

    ROUTINE(0x8010C710, 18) {
        frame.open();
        entry = lists_0->list_b();
        n = lists_0->count_b();
        found_record_ptr = nullptr;
        object_pass_cursor = n;
        main_actor_record = main_actor;
        if (n != 0) RUN(0x8010C758, 0x8010C7D8, search_first_list());
        BLOCK(0x8010C7E8, 5);
        if ((found = found_record_ptr) == 0) {
            BLOCK(0x8010C7FC, 9);
            if (begin_list_b(entry, lists_1)) RUN(0x8010C820, 0x8010C880, search_second_list());
            BLOCK(0x8010C890, 2);
            found = found_record_ptr;
        }
        JOIN(0x8010C898, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010C710, contacts::find_nearby());
