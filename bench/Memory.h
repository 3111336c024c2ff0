#pragma once

/// What this process holds in memory now, in MiB.
double residentMemory();

/// The most that it has ever held, in MiB.
double peakMemory();
