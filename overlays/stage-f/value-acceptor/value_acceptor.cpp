// The value-accepting interaction actor's sub-states: it waits for event code 3 or for a value that is offered
// to it (event 2), plays a first sequence, then a second one that its progress byte chooses, and advances that byte.
// The acceptance check that decides whether an offered value is taken stands here too.
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-f/support.h"

namespace stage_f::value_acceptor {
namespace {

/// Values of ValueAcceptor::sub_state_byte.
enum SubState : u8 { waiting, first_sequence, second_sequence };

/// Values of event that the waiting sub-state answers.
constexpr u8 code_2 = 2, code_3 = 3;
/// The only value of progress_800BF80A in which code 2 is considered.
constexpr u8 code_2_considered = 1;
/// While either of these bits of the main actor's +0x17E is set, an offer is ignored.
constexpr u16 bits_0x8200 = 0x8200;

/// Values of progress_byte.
enum ProgressByte : u8 { progress_0, progress_1, progress_2, progress_3, progress_4 };

/// What offered_value holds when the value is refused or out of range.
constexpr u16 refused_value = 0xFFFF;
constexpr u8 lowest_value = 89, value_count = 16;

constexpr Address offer_sequence = 0x80133418;
constexpr Table<u32> second_sequences{0x80133610};  // one per value of the progress byte
constexpr Table<u32> value_outcomes{0x80109784};    // one per value from lowest_value

constexpr Routine acceptance_check{0x8011DEB8};

/// The fields that the kind gives a meaning.
struct ValueAcceptor : Actor {
    FIELD(u8, sub_state_byte, 0x05)  // its sub-state
    FIELD(u8, progress_byte, 0x5E)   // the kind's progress byte
    FIELD(u16, offered_value, 0x60)
};

/// Waits for event code 3 or an accepted offer, and starts the first sequence.
Answer wait_for_event() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ValueAcceptor> self{s1};
    constexpr Int flags_base{s0}, code{v1}, answer{v0}, sequence{a1};
    constexpr Ref<Actor> answered{v0};  // the record whose address resident_8006FB0C answers

    ROUTINE(0x8011DC14, 9) {
        frame.open();
        self = a0;
        flags_base = progress_flags;
        code = self->event();
        if (code == code_2) goto offer;
        BLOCK(0x8011DC38, 3);
        if (code != code_3) goto done;
        BLOCK(0x8011DC44, 3);
        sequence = stage_f::sequence_801333F0;
        goto start;

    offer:
        BLOCK(0x8011DC50, 6);
        if ((main_actor->half_17E() & bits_0x8200) != 0) goto done;
        BLOCK(0x8011DC68, 4);
        if (progress_800BF80A != code_2_considered) goto done;
        BLOCK(0x8011DC78, 2);
        CALL(acceptance_check(self), 0x8011DC80, 2);
        if (answer == 0) goto done;
        BLOCK(0x8011DC88, 3);
        CALL(resident_8006FB0C(self, offered_value), 0x8011DC94, 3);
        progress_800BF844 = answer;
        if (answer == 0) goto offer_sequence_chosen;
        BLOCK(0x8011DCA0, 1);
        answered->byte_5E() = 0;
    offer_sequence_chosen:
        JOIN(0x8011DCA4, 2);
        sequence = offer_sequence;
    start:
        JOIN(0x8011DCAC, 8);
        CALL(resident_80040D68(self, sequence), 0x8011DCCC, 3);
        self->sequence_status() = 1;
        self->sub_state_byte() = first_sequence;
    done:
        JOIN(0x8011DCD8, 5);
        return frame.ret();
    }
}

/// Once the first sequence has ended, starts the second one that the progress byte chooses.
Answer start_second_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ValueAcceptor> self{s0};

    ROUTINE(0x8011DCEC, 9) {
        frame.open();
        self = a0;
        if (self->sequence_flags() != SequenceFlags::ended) goto done;
        BLOCK(0x8011DD10, 6);
        CALL(resident_80040D68(a0.as<Actor>(), second_sequences[self->progress_byte()]), 0x8011DD28, 4);
        self->sub_state_byte() = second_sequence;
        self->sequence_status() = 1;
    done:
        JOIN(0x8011DD38, 4);
        return frame.ret();
    }
}

/// Once the second sequence has ended, advances the progress byte and waits again.
Answer advance_progress() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ValueAcceptor> self{s0};
    constexpr Int progress{v1};

    ROUTINE(0x8011DD48, 9) {
        frame.open();
        self = a0;
        if (self->sequence_flags() != SequenceFlags::ended) goto done;
        BLOCK(0x8011DD6C, 4);
        progress = self->progress_byte();
        if (progress == progress_1) goto back_to_waiting;
        BLOCK(0x8011DD7C, 2);
        if (progress == progress_0) goto to_progress_1;
        BLOCK(0x8011DD84, 2);
        if (progress == progress_2) goto pass_value_on;
        BLOCK(0x8011DD8C, 2);
        if (progress != progress_3) goto back_to_waiting;
        BLOCK(0x8011DD94, 4);
        ++self->progress_byte();
        goto back_to_waiting;

    pass_value_on:
        BLOCK(0x8011DDA4, 4);
        CALL(resident_8004D4F4(s16(self->offered_value()), 1), 0x8011DDB4);
    to_progress_1:
        BLOCK(0x8011DDB4, 2);
        self->progress_byte() = progress_1;
    back_to_waiting:
        JOIN(0x8011DDBC, 1);
        self->sub_state_byte() = waiting;
    done:
        JOIN(0x8011DDC0, 4);
        return frame.ret();
    }
}

/// The part after the flags' test finds offered_value through the page that the first part leaves in v0.
u8 offered_on_page(u32 page) { return at<u8>(page + (offered_value.address - progress_page)); }

/// Answers 1 when the offered value is taken, with its outcome (3 or 2, or none) in the progress byte; 0 when it is
/// refused. The host may enter it at three places: the start, the look-up after the test of the flags and the common
/// exit of the takings.
Answer acceptance_check_body() {
    constexpr Ref<ValueAcceptor> self{a0};
    constexpr Int index{v1}, page{v0};

    ROUTINE(0x8011DEB8, 5) {
        page = progress_page;
        if (progress_800BF913 != 0xFF) goto look_up;
        BLOCK(0x8011DECC, 2);
        return ret(0);

    look_up:
        BLOCK(0x8011DED4, 9);
        self->offered_value() = offered_on_page(page);
        index = s32(offered_on_page(page)) - lowest_value;
        if (u32(index) >= value_count) goto at_0x8011DF30;
        BLOCK(0x8011DEF8, 8);
        JUMP(value_outcomes[index])
        CASE(0x8011DF18, 3) {
            self->progress_byte() = progress_3;
            goto taken;
        }
        CASE(0x8011DF24, 3) {
            self->progress_byte() = progress_2;
            goto taken;
        }
        CASE(0x8011DF30, 4) {  // also the refusal of a value out of range
            self->offered_value() = refused_value;
            return ret(0);
        }
        END_JUMP

    taken:
        BLOCK(0x8011DF40, 2);
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_f::value_acceptor

BODY(stage_f, func_8011DC14, stage_f::value_acceptor::wait_for_event());
BODY(stage_f, func_8011DCEC, stage_f::value_acceptor::start_second_sequence());
BODY(stage_f, func_8011DD48, stage_f::value_acceptor::advance_progress());
BODY(stage_f, func_8011DEB8, stage_f::value_acceptor::acceptance_check_body());
