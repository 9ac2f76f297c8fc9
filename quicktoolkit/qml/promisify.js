.pragma library

// Wraps fn(...args, callback(err, ...values)) into a function that returns a promise: it
// rejects with err when err is truthy, otherwise resolves with the single value, or with
// the array of values when there are none or several.
function promisify(fn) {
    if (typeof fn !== "function")
        throw new TypeError("Argument to promisify must be a function");
    return function (...args) {
        return new Promise((resolve, reject) => {
            fn.call(this, ...args, (err, ...values) => {
                if (err)
                    reject(err);
                else
                    resolve(values.length === 1 ? values[0] : values);
            });
        });
    };
}
