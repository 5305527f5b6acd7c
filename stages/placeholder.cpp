// The schedule form and the schedules land here.
