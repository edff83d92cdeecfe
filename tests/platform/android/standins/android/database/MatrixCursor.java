// Stand-in for the JVM test: android.database.MatrixCursor.
package android.database;

import java.util.ArrayList;
import java.util.List;

public class MatrixCursor implements Cursor {
    private final String[] columns;
    private final List<Object[]> rows = new ArrayList<>();

    public MatrixCursor(String[] columnNames, int initialCapacity) { // API 1
        columns = columnNames.clone();
    }

    public void addRow(Object[] columnValues) { // API 1
        if (columnValues.length != columns.length)
            throw new IllegalArgumentException("columnNames.length != columnValues.length");
        rows.add(columnValues.clone());
    }

    @Override public int getCount() { // API 1
        return rows.size();
    }
}
