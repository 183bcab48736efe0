package petclinic.host;

import java.util.HashMap;
import java.util.Map;
import java.util.Timer;
import java.util.TimerTask;

/** The local notifications, by id. They last while the game runs, and one that falls due is logged. */
public final class Reminders {
    private final Map<Integer, TimerTask> pending = new HashMap<>();
    private Timer timer;

    /** Replaces a pending one with the same id. */
    public synchronized void set(int id, String message, int seconds) {
        cancel(id);
        if (timer == null) {
            timer = new Timer("reminders", true);
        }
        TimerTask reminder = new TimerTask() {
            @Override
            public void run() {
                Log.info("reminder " + id + ": " + message);
            }
        };
        pending.put(id, reminder);
        timer.schedule(reminder, Math.max(seconds, 0) * 1000L);
    }

    public synchronized void cancel(int id) {
        TimerTask reminder = pending.remove(id);
        if (reminder != null) {
            reminder.cancel();
        }
    }

    public synchronized void cancelAll() {
        for (TimerTask reminder : pending.values()) {
            reminder.cancel();
        }
        pending.clear();
    }
}
