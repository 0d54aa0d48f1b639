// A blocking contact: the acting record is pushed out of the object, except that with its byte +0x144 at 1 a contact
// code of 0 or 1 takes the hand-over path, which leaves the meeting to resident_8001F830 or resident_8001FDB4.
#include "game/main_actor_contact.h"
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

constexpr int handed_on_codes = 2;  // with +0x144 at 1, the contact codes below this take the hand-over path
constexpr int hand_over_argument = -32764;

Answer touch_blocker() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Ref<MainActor> acting_record{s1};
    constexpr Ref<Actor> object{s2};
    constexpr Int contact_code{v1};

    STORES(0x8010CD88, 0x8010CD90, 0x8010CD94, 0x8010CD98, 0x8010CE84, 0x8010CE98, 0x8010CEA0, 0x8010CEBC);
    ROUTINE(0x8010CD84, 11) {
        frame.open();
        acting_record = a0, object = a1;
        if (contacts_stopped(acting_record)) goto finish;
        BLOCK(0x8010CDB0, 2);
        CALL(resident_8001F40C(acting_record, object, 0), 0x8010CDB8, 3);
        if ((contact_code = v0) < 0) goto finish;
        IF (AT(0x8010CDC4, 4, acting_record->contact_mode() == 1), AND(0x8010CDD4, 2, contact_code < handed_on_codes)) {
            BLOCK(0x8010CDDC, 5);
            if (acting_record->flag_halfword() & MainStatus::bit_8000) {
                BLOCK(0x8010CDF0, 2);
                CALL(resident_8001F830(acting_record, object), 0x8010CDF8, 2);
            } else {
                BLOCK(0x8010CE00, 5);
                CALL(resident_8001FDB4(object, hand_over_argument, 16, 30), 0x8010CE14, 2);
            }
            goto finish;
        }
        BLOCK(0x8010CE1C, 5);
        v0 = 1;  // the flag's value, readied on both ways
        if (!has_flag_0x04(acting_record)) {
            BLOCK(0x8010CE30, 4);
            RUN(0x8010CE40, 0x8010CE64, push_out(acting_record, object, 15));
            v0 = 1;
        }
        JOIN(0x8010CEA0, 6);
        acting_record->flag_60() = v0;
        CALL(measure_turn_of(acting_record), 0x8010CEB8, 2);
        store_turn_direction(acting_record->turn_code(), v0);
    finish:
        JOIN(0x8010CEC0, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010CD84, touch_blocker());
