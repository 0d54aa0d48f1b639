// The three zone workers, one for each range of progress_800BF871, and the boundaries that each tests by the actor's
// zone byte. An actor past a boundary records a boundary request unless its case's blocking value (F or F') is
// nonzero, and most cases then place it on the boundary point.
#include "game/main_actor_contact.h"

namespace {

/// A boundary, at which one coordinate is `edge`.
struct Boundary {
    s32 edge;          // the lowest coordinate on its greater side
    // Which side of it counts depends on the case. In some cases it limits only the request, in
    // others the placement as well.
    s32 y_bound;       // the constant that y is compared with
    u16 request_code;  // for boundary_request_code
    // Where a point is given, it lies on the far side of its edge: an edge of 6965 crossed towards
    // lower x has its point at 6964. A placed actor therefore still counts as past that edge in
    // the next call. The zone-35 boundaries have no point, because their cases place nothing.
    s32 x = 0, z = 0;  // the boundary point
};

// Of zone worker 1, func_8010ABB0.
constexpr Boundary worker_1_zone_1_below_6759{
    .edge = 6759, .y_bound = -5200, .request_code = 0x0815, .x = 6758, .z = 10555};
constexpr Boundary worker_1_zone_1_from_6759{
    .edge = 6965, .y_bound = -3859, .request_code = 0x0703, .x = 6964, .z = 10139};
constexpr Boundary worker_1_zone_5{.edge = 13440, .y_bound = -3859, .request_code = 0x0809, .x = 13440, .z = 4160};
constexpr Boundary worker_1_zone_35{.edge = 13101, .y_bound = 0, .request_code = 0x0811};  // its case tests no y
constexpr Boundary worker_1_zone_37{.edge = 7612, .y_bound = -5200, .request_code = 0x0816, .x = 7611, .z = 10954};
// These limit the placement, while y_bound limits the request. The two differ, so there is a band
// of y in which the actor is placed without a request.
constexpr int zone_1_below_6759_y_limit = -5000, zone_1_from_6759_y_limit = -4351;

// Of zone worker 2, func_8010AE10.
constexpr Boundary worker_2_zones_4_and_5{
    .edge = 13426, .y_bound = -3859, .request_code = 0x0802, .x = 13425, .z = 4163};
// This edge is on z, not x, as is that of worker_3_zone_20. Placement still writes both
// coordinates.
constexpr Boundary worker_2_zone_20{.edge = 4435, .y_bound = -8909, .request_code = 0x0812, .x = 13952, .z = 4455};

// Of zone worker 3, func_8010AF38.
constexpr Boundary worker_3_zone_1{.edge = 6730, .y_bound = -5459, .request_code = 0x0804, .x = 6730, .z = 10594};
constexpr Boundary worker_3_zone_20{.edge = 4574, .y_bound = -8909, .request_code = 0x080D, .x = 13952, .z = 4573};
constexpr Boundary worker_3_zone_35{.edge = 12814, .y_bound = -5699, .request_code = 0x0803};
constexpr Boundary worker_3_zone_37{.edge = 7579, .y_bound = -5459, .request_code = 0x0805, .x = 7579, .z = 11016};

enum Zone { zone_1 = 1, zone_4 = 4, zone_5 = 5, zone_20 = 20, zone_35 = 35, zone_37 = 37 };
enum RequestByte { request_1 = 1, request_7 = 7 };
enum Byte236 { byte_236_1 = 1, byte_236_9 = 9 };
enum Value80F { value_2 = 2, value_4 = 4 };
// Values below 9 go to worker 1, 9 to 15 to worker 2, and 16 upwards to worker 3.
constexpr int worker_2_from = 9, worker_3_from = 16;  // of progress_800BF871
constexpr int least_y = -16384;
constexpr int state_2 = 2;  // of the state byte +0: the boundary phase does nothing

constexpr Routine zone_worker_1{0x8010ABB0}, zone_worker_2{0x8010AE10}, zone_worker_3{0x8010AF38};

// Carries z from place_at to finish_placing. It is v0, so nothing between the two may make a call
// or write that register.
constexpr Int held_z{v0};

/// F' blocks the requests of the zone-35 cases, F the others.
void read_blocking_values(Ptr<MainActor> actor, Int blocking_f_prime, Int blocking_f) {
    // A request that is already recorded counts as a blocking value, so a standing 7 keeps a
    // second one from replacing its code.
    blocking_f_prime = progress_800BF80D | boundary_request;
    // Adds byte_17B, which therefore blocks the ordinary cases but not the zone-35 ones. This line
    // reads F' after it is written, so the order has to stay.
    blocking_f = blocking_f_prime | actor->byte_17B();
}

void record_boundary_request(const Boundary& boundary) {
    boundary_request = request_7;
    boundary_request_code = boundary.request_code;
}

void record_request_with_byte_236_9(const Boundary& boundary) {
    // zone_boundary_phase looks for this 9 to write 4 instead of 2 to progress_800BF80F.
    scratch_1F800236 = byte_236_9;
    record_boundary_request(boundary);
}

// Takes the place of placement in the zone-35 cases. It runs whenever the actor is past the
// boundary, even if the request was blocked.
void clear_182_and_44(Ptr<MainActor> actor) {
    actor->half_182() = 0;
    actor->speed() = 0;
}

/// The first half of placing the actor on the boundary point; finish_placing is the second.
void place_at(Ptr<MainActor> actor, const Boundary& boundary) {
    actor->x() = boundary.x;
    held_z = boundary.z;
}

// Shared end of the placing cases: it stores the z that place_at left in v0, completing the
// position before resident_80054198 gets the actor.
Call finish_placing(Ptr<MainActor> actor) {
    actor->z() = held_z;
    return resident_80054198(actor);
}

// The sections below pass when they have begun to place the actor.

/// Two cases, split at x = 6759; the request byte of the case x >= 6759 is 1.
Answer check_zone_1(Ptr<MainActor> actor, Int blocking_f) {
    SECTION(0x8010AC28) {
        BLOCK(0x8010AC28, 5);
        if (actor->x() < worker_1_zone_1_below_6759.edge) {
            // With nothing blocking, a y of -5300 gives a request and a placement, -5100 only a
            // placement, and -4900 neither.
            IF (AT(0x8010AC3C, 5, actor->y() < worker_1_zone_1_below_6759.y_bound), AND(0x8010AC50, 2, !blocking_f)) {
                BLOCK(0x8010AC58, 3);
                record_boundary_request(worker_1_zone_1_below_6759);
            }
            JOIN(0x8010AC64, 5);
            if (actor->y() >= zone_1_below_6759_y_limit) return done(false);
            BLOCK(0x8010AC78, 4);
            place_at(actor, worker_1_zone_1_below_6759);
            return done();
        }
        BLOCK(0x8010AC88, 2);
        // In this half only x from 6759 to 6964 is past the boundary.
        if (actor->x() >= worker_1_zone_1_from_6759.edge) return done(false);
        // The y tests run the other way from the first half: -3800 gives a request and a
        // placement, -4000 only a placement, and -4400 neither.
        IF (AT(0x8010AC90, 5, actor->y() >= worker_1_zone_1_from_6759.y_bound), AND(0x8010ACA4, 2, !blocking_f)) {
            BLOCK(0x8010ACAC, 2);
            // Extra call made only when a request is recorded, with the actor still where it was.
            // The placement that follows ends in the same call again, with the new position.
            CALL(resident_80054198(actor), 0x8010ACB4, 5);
            boundary_request_code = worker_1_zone_1_from_6759.request_code;
            boundary_request = request_1;
            // A value other than 9, so zone_boundary_phase takes its ordinary branch for this
            // request.
            scratch_1F800236 = byte_236_1;
        }
        JOIN(0x8010ACC8, 5);
        if (actor->y() < zone_1_from_6759_y_limit) return done(false);
        BLOCK(0x8010ACDC, 4);
        place_at(actor, worker_1_zone_1_from_6759);
        return done();
    }
}

/// The request test, the y clamp and the placement of zone worker 1's zone 5 and zone worker 2's zones 4 and 5, once
/// the actor is past the boundary. A y below least_y is set to least_y first.
Answer cross_boundary(Ptr<MainActor> actor, Int blocking_f, const Boundary& boundary) {
    SECTION(0) {
        // y limits only the request; the placement below happens either way. At y = -4000 the
        // actor is put on the point without a request.
        IF (AT(0x00, 5, actor->y() >= boundary.y_bound), AND(0x14, 2, !blocking_f)) {
            BLOCK(0x1C, 3);
            record_boundary_request(boundary);
        }
        JOIN(0x28, 5);
        // Comes after the request test but can't change its outcome: a y this low is already below
        // the -3859 that both callers give as y_bound.
        if (actor->y() < least_y) {
            BLOCK(0x3C, 2);
            actor->y() = least_y;
        }
        JOIN(0x44, 4);
        place_at(actor, boundary);
        return done();
    }
}

/// Like the other two, it answers boundary_request.
Answer run_zone_worker_1() {
    constexpr Frame frame{32, 16, s1, s2, ra, s0};
    constexpr Ref<MainActor> actor{s1};
    constexpr Int zone{s0}, blocking_f{a0}, blocking_f_prime{a1};

    STORES(0x8010ABB4, 0x8010ABC0, 0x8010ABC8, 0x8010ABCC, 0x8010AC58, 0x8010AC60, 0x8010AC7C, 0x8010ACB8, 0x8010ACC0,
           0x8010ACC4, 0x8010ACE0, 0x8010AD1C, 0x8010AD24, 0x8010AD40, 0x8010AD48, 0x8010AD88, 0x8010AD90, 0x8010AD9C,
           0x8010ADA8, 0x8010ADD4, 0x8010ADDC, 0x8010ADE4, 0x8010ADE8, 0x8010ADEC);
    ROUTINE(0x8010ABB0, 16) {
        frame.open();
        actor = a0, s2 = progress_flags;
        read_blocking_values(actor, blocking_f_prime, blocking_f);
        zone = actor->zone();
        // The PASS lines follow the order of the comparisons, each with the zones that get that
        // far. Zone 37, for instance, goes through 0x8010ABF0, 0x8010AC0C and 0x8010AC18 and then
        // leaves for its case.
        PASS(0x8010ABF0, 3, zone != zone_5);
        PASS(0x8010ABFC, 2, zone < zone_5);
        PASS(0x8010AC04, 2, zone < zone_5 && zone != zone_1);
        PASS(0x8010AC0C, 3, zone > zone_5);
        PASS(0x8010AC18, 2, zone > zone_5 && zone != zone_35);
        PASS(0x8010AC20, 2, zone > zone_5 && zone != zone_35 && zone != zone_37);
        SELECT(zone)
        WHEN(zone_1) {
            RUN(0x8010AC28, 0x8010ACDC, check_zone_1(actor, blocking_f));
            // The section fails when the actor is not past the boundary or y rules out a
            // placement. A request may have been recorded even so, and the return value would
            // still report it.
            if (!passed()) goto finish;
        }
        WHEN(zone_5) {
            BLOCK(0x8010ACEC, 5);
            if (actor->x() < worker_1_zone_5.edge) goto finish;
            RUN(0x8010AD00, 0x8010AD44, cross_boundary(actor, blocking_f, worker_1_zone_5));
        }
        WHEN(zone_37) {
            BLOCK(0x8010AD54, 5);
            if (actor->x() >= worker_1_zone_37.edge) goto finish;
            // Here y below the bound makes the request, the reverse of the zone-5 case. The
            // placement does not depend on y.
            IF (AT(0x8010AD68, 5, actor->y() < worker_1_zone_37.y_bound), AND(0x8010AD7C, 2, !blocking_f)) {
                BLOCK(0x8010AD84, 4);
                record_boundary_request(worker_1_zone_37);
            }
            JOIN(0x8010AD94, 1);
            JOIN(0x8010AD98, 3);
            place_at(actor, worker_1_zone_37);
        }
        WHEN(zone_35) {
            BLOCK(0x8010ADB4, 5);
            if (actor->x() < worker_1_zone_35.edge) goto finish;
            BLOCK(0x8010ADC8, 2);
            // Tests F' rather than F, so byte_17B does not hold this request back.
            if (!blocking_f_prime) {
                BLOCK(0x8010ADD0, 6);
                record_request_with_byte_236_9(worker_1_zone_35);
            }
            JOIN(0x8010ADE8, 2);
            clear_182_and_44(actor);
            JOIN(0x8010ADF0, 1);
            // Skips the shared placement, since this boundary has no point to place the actor on.
            goto finish;
        }
        else goto finish;

        JOIN(0x8010ADA4, 2);
        CALL(finish_placing(actor), 0x8010ADAC, 2);
    finish:
        JOIN(0x8010ADF4, 7);
        // Reads the request byte afresh, so the answer is also nonzero for a request that stood
        // before this call, not just for one recorded now.
        return frame.ret(boundary_request);
    }
}

// The other two keep all in argument registers.
constexpr Frame short_frame{24, 16, ra};

Answer run_zone_worker_2() {
    constexpr Ref<MainActor> actor{a0};
    constexpr Int zone{v1}, blocking_f{a1};

    STORES(0x8010AE1C, 0x8010AE94, 0x8010AE9C, 0x8010AEB8, 0x8010AEC0, 0x8010AF00, 0x8010AF08, 0x8010AF10, 0x8010AF1C);
    ROUTINE(0x8010AE10, 14) {
        short_frame.open();
        a2 = progress_flags;
        // Both results go to the same register: F' is written first and then widened to F, so only
        // F remains. That is enough here because this worker has no zone-35 case.
        read_blocking_values(actor, blocking_f, blocking_f);
        zone = actor->zone();
        if (zone < zone_4) goto after_call;
        BLOCK(0x8010AE48, 3);
        PASS(0x8010AE54, 2, zone > zone_5);
        PASS(0x8010AE5C, 2, zone > zone_5 && zone != zone_20);
        SELECT(zone)
        WHEN(zone_4, zone_5) {
            BLOCK(0x8010AE64, 5);
            // Crossed in the opposite direction to worker 1's zone 5: here an x of 13425 or less
            // is past the boundary.
            if (actor->x() >= worker_2_zones_4_and_5.edge) goto finish;
            RUN(0x8010AE78, 0x8010AEBC, cross_boundary(actor, blocking_f, worker_2_zones_4_and_5));
        }
        WHEN(zone_20) {
            // Both conditions have to hold before anything happens: z at 4435 or more and y at
            // -8909 or more. Here y rules out the placement too, unlike in cross_boundary.
            IF (AT(0x8010AECC, 5, actor->z() < worker_2_zone_20.edge),
                OR(0x8010AEE0, 5, actor->y() < worker_2_zone_20.y_bound))
                goto finish;
            BLOCK(0x8010AEF4, 2);
            if (!blocking_f) {
                BLOCK(0x8010AEFC, 5);
                record_boundary_request(worker_2_zone_20);
            }
            JOIN(0x8010AF10, 2);
            place_at(actor, worker_2_zone_20);
        }
        else goto finish;

        JOIN(0x8010AF18, 2);
        CALL(finish_placing(actor), 0x8010AF20);
    // Reached after the placement and also directly when the zone is below 4, so arriving here
    // does not mean that the actor was placed.
    after_call:
        BLOCK(0x8010AF20, 1);
    finish:
        JOIN(0x8010AF24, 5);
        return short_frame.ret(boundary_request);
    }
}

Answer run_zone_worker_3() {
    constexpr Ref<MainActor> actor{a0};
    constexpr Int zone{v1}, blocking_f{a1}, blocking_f_prime{a3};

    STORES(0x8010AF44, 0x8010AFD8, 0x8010AFE0, 0x8010AFE8, 0x8010B028, 0x8010B030, 0x8010B038, 0x8010B078, 0x8010B080,
           0x8010B088, 0x8010B08C, 0x8010B094, 0x8010B0CC, 0x8010B0D4, 0x8010B0DC, 0x8010B0E8);
    ROUTINE(0x8010AF38, 14) {
        short_frame.open();
        a2 = progress_flags;
        // Both values are kept in registers of their own, because zone 35 needs F' and the other
        // cases need F.
        read_blocking_values(actor, blocking_f_prime, blocking_f);
        zone = actor->zone();
        PASS(0x8010AF70, 2, zone != zone_20);
        PASS(0x8010AF78, 2, zone < zone_20);
        PASS(0x8010AF80, 2, zone < zone_20 && zone != zone_1);
        PASS(0x8010AF88, 3, zone > zone_20);
        PASS(0x8010AF94, 2, zone > zone_20 && zone != zone_35);
        PASS(0x8010AF9C, 2, zone > zone_20 && zone != zone_35 && zone != zone_37);
        SELECT(zone)
        WHEN(zone_1) {
            BLOCK(0x8010AFA4, 5);
            // Past the boundary means x at 6730 or more. With x = 6800 and y = -6000 the actor is
            // put back to x 6730, but no request is made, since y is below -5459.
            if (actor->x() < worker_3_zone_1.edge) goto finish;
            IF (AT(0x8010AFB8, 5, actor->y() >= worker_3_zone_1.y_bound), AND(0x8010AFCC, 2, !blocking_f)) {
                BLOCK(0x8010AFD4, 4);
                record_boundary_request(worker_3_zone_1);
            }
            JOIN(0x8010AFE4, 4);
            place_at(actor, worker_3_zone_1);
        }
        WHEN(zone_20) {
            // The reverse of worker 2's zone 20: the actor is past this edge when z is below 4574.
            // A y below -8909 again rules out both the request and the placement.
            IF (AT(0x8010AFF4, 5, actor->z() >= worker_3_zone_20.edge),
                OR(0x8010B008, 5, actor->y() < worker_3_zone_20.y_bound))
                goto finish;
            BLOCK(0x8010B01C, 2);
            if (!blocking_f) {
                BLOCK(0x8010B024, 4);
                record_boundary_request(worker_3_zone_20);
            }
            JOIN(0x8010B034, 4);
            place_at(actor, worker_3_zone_20);
        }
        WHEN(zone_35) {
            // Past the boundary means x below 12814, the other direction from worker 1's zone 35,
            // and here y has to be at least -5699 as well.
            IF (AT(0x8010B044, 5, actor->x() >= worker_3_zone_35.edge),
                OR(0x8010B058, 5, actor->y() < worker_3_zone_35.y_bound))
                goto finish;
            BLOCK(0x8010B06C, 2);
            if (!blocking_f_prime) {
                BLOCK(0x8010B074, 6);
                record_request_with_byte_236_9(worker_3_zone_35);
            }
            JOIN(0x8010B08C, 3);
            clear_182_and_44(actor);
            // Goes past finish_placing: the actor keeps its position and has only its speed and
            // half_182 cleared.
            goto after_call;
        }
        WHEN(zone_37) {
            BLOCK(0x8010B098, 5);
            if (actor->x() < worker_3_zone_37.edge) goto finish;
            // As in this worker's zone 1, y decides only about the request. An x of 7579 or more
            // is enough for the placement.
            IF (AT(0x8010B0AC, 5, actor->y() >= worker_3_zone_37.y_bound), AND(0x8010B0C0, 2, !blocking_f)) {
                BLOCK(0x8010B0C8, 5);
                record_boundary_request(worker_3_zone_37);
            }
            JOIN(0x8010B0DC, 2);
            place_at(actor, worker_3_zone_37);
        }
        else goto finish;

        JOIN(0x8010B0E4, 2);
        CALL(finish_placing(actor), 0x8010B0EC);
    after_call:
        BLOCK(0x8010B0EC, 1);
    finish:
        JOIN(0x8010B0F0, 5);
        return short_frame.ret(boundary_request);
    }
}

/// Hands the actor to the zone worker of progress_800BF871; when that answers a boundary request, writes
/// object_gate_byte and progress_800BF80F.
Answer zone_boundary_phase() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<MainActor> actor{a0};
    constexpr Int request{v0}, n{v1};

    STORES(0x8010B10C, 0x8010B114, 0x8010B118, 0x8010B160, 0x8010B17C, 0x8010B19C, 0x8010B1B0, 0x8010B1CC, 0x8010B1D0);
    ROUTINE(0x8010B104, 10) {
        frame.open();
        s0 = object_gate_2, s1 = progress_flags;
        // Either condition skips the workers altogether, so no boundary is tested and neither gate
        // byte is written.
        IF (progress_800BF816, OR(0x8010B12C, 4, actor->state_byte() == state_2)) goto finish;
        BLOCK(0x8010B13C, 5);
        // Read once before a worker runs, so the choice rests on the value at the start: 8 goes to
        // worker 1, 15 to worker 2 and 16 to worker 3.
        n = progress_800BF871;
        PASS(0x8010B180, 2, n >= worker_2_from);
        if (n < worker_2_from) {
            BLOCK(0x8010B150, 2);
            CALL(zone_worker_1(actor), 0x8010B158, 2);
            // request is v0, the worker's answer, and has to be tested before that register is
            // used again. Zero means that no request stands, and both bytes keep their values.
            if (!request) goto finish;
            BLOCK(0x8010B160, 6);
            object_gate_byte = object_gate_2;
            // Shares the block that writes 4 with the worker 3 branch. A zone-35 request leads
            // there.
            if (scratch_1F800236 == byte_236_9) goto byte_236_at_9;
            BLOCK(0x8010B178, 2);
            progress_800BF80F = value_2;
            goto finish;
        } else if (n < worker_3_from) {
            BLOCK(0x8010B188, 2);
            CALL(zone_worker_2(actor), 0x8010B190, 2);
            if (!request) goto finish;
            BLOCK(0x8010B198, 2);
            // No test for 9 in this branch: worker 2 has no case that writes it, so its requests
            // go straight to the write of 2 at the end.
            object_gate_byte = object_gate_2;
        } else {
            BLOCK(0x8010B1A0, 2);
            CALL(zone_worker_3(actor), 0x8010B1A8, 2);
            if (!request) goto finish;
            BLOCK(0x8010B1B0, 6);
            object_gate_byte = object_gate_2;
            if (scratch_1F800236 == byte_236_9) {
            // Entered by falling in from worker 3 and by the jump from the worker 1 branch. It has
            // to leave through finish, or the 4 would be replaced by the 2 below.
            byte_236_at_9:
                BLOCK(0x8010B1C8, 2);
                progress_800BF80F = value_4;
                goto finish;
            }
        }
        BLOCK(0x8010B1D0, 1);
        progress_800BF80F = value_2;
    finish:
        JOIN(0x8010B1D4, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010ABB0, run_zone_worker_1());
BODY(stage_a, func_8010AE10, run_zone_worker_2());
BODY(stage_a, func_8010AF38, run_zone_worker_3());
BODY(stage_a, func_8010B104, zone_boundary_phase());
