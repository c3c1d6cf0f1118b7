// Wall milliseconds since this process started, as the kernel counts it.
#pragma once

namespace App {

double MillisecondsSinceProcessStart();

}  // namespace App
