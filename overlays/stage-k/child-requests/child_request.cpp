// A four-step request for a child record, one step a call: ask the resident program for the record, wait until the
// child's byte +4 reads ready, answer it, and report the sequence done for as long as it is called after that. Two
// progress bytes count the child records obtained and the children answered.
#include "game/compare_tree.h"
#include "game/stage-k/objects.h"

namespace stage_k::child_requests {
namespace {

enum Step : u8 { take_parameter, request, await_child, complete };

/// The child record that resident_8007DEF8 makes.
struct ChildRecord : Record {
    FIELD(u8, byte_04, 0x04)
};

/// The record that a0 hands over, with the request that the sequence makes for it.
struct RequestRecord : Record {
    FIELD(Ptr<ChildRecord>, child, 0x10)  // 0 while none is held
    FIELD(u16, request_code, 0x72)
    FIELD(s16, parameter_source, 0x74)  // taken when not negative
    FIELD(Step, request_step, 0x78)
    FIELD(u8, request_parameter, 0x7A)
};

/// The child's byte +4: 2 when it is ready to be answered, set to 3 by the answer.
enum ChildState : u8 { child_ready = 2, child_answered = 3 };

constexpr u16 bit_0x1000 = 0x1000;  // added to the request code
constexpr s32 request_a2 = 3;

Answer run_child_request() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<RequestRecord> self{s0};
    constexpr Int step{v1}, source{v0}, result{v0};
    constexpr Ref<ChildRecord> child{v1};

    ROUTINE(0x8011218C, 8) {
        frame.open();
        self = a0;
        step = self->request_step();
        if (step == request) goto ask;
        RUN(0x801121AC, 0x801121D8, section::pass_tree_of_four(step));
        SELECT(step)
        WHEN(take_parameter) {
            BLOCK(0x801121E0, 4);
            source = self->parameter_source();
            if (s32(source) >= 0) {
                BLOCK(0x801121F0, 1);
                self->request_parameter() = u8(source);
            }
            JOIN(0x801121F4, 2);
            self->request_step() = request;
            goto ask;
        }
        WHEN(await_child) {
            BLOCK(0x80112250, 6);
            child = self->child();
            if (child->byte_04() != child_ready) goto not_done;
            BLOCK(0x80112268, 8);
            child->byte_04() = child_answered;
            children_answered = u8(children_answered + 1);
            self->request_step() = complete;
            goto not_done;
        }
        WHEN(complete) {
            BLOCK(0x80112288, 3);
            self->child() = 0;
            result = 1;
            goto finish;
        }
        goto not_done;

    ask:
        JOIN(0x801121FC, 10);
        a0 = s16(self->request_code() | bit_0x1000);
        CALL(resident_8007DEF8(a0, self->request_parameter(), request_a2), 0x80112224, 3);
        self->child() = v0;
        if (v0 == 0) goto not_done;
        BLOCK(0x80112230, 8);
        children_obtained = u8(children_obtained + 1);
        self->request_step() = await_child;

    not_done:
        BLOCK(0x80112294, 1);
        result = 0;
    finish:
        JOIN(0x80112298, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::child_requests

BODY(stage_k, func_8011218C, stage_k::child_requests::run_child_request());
