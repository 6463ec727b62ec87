#pragma once
// The oscillator model in one include: state, number text, parameters and
// derived quantities, the notices of a load, quotes of typed text, the step,
// the run arithmetic, the drive and its steady state, the energies, the report
// texts, the damping numbers and the fits.
#include "model/damping.h"
#include "model/energy.h"
#include "model/fit.h"
#include "model/friction.h"
#include "model/number_text.h"
#include "model/parameter_notice.h"
#include "model/parameters.h"
#include "model/quoted_text.h"
#include "model/report.h"
#include "model/run_stepper.h"
#include "model/state.h"
#include "model/steady_state.h"
#include "model/step.h"
