-- An example shop database for trying Quorvane: tables with keys, foreign keys and a check, a
-- view, a trigger, a stored procedure, a function and a nightly event, with a few names beyond
-- ASCII.
CREATE DATABASE IF NOT EXISTS example_shop CHARACTER SET utf8mb4;
USE example_shop;

CREATE TABLE customer (
  customer_id INT(11) NOT NULL AUTO_INCREMENT COMMENT 'Key of the customer',
  name VARCHAR(100) NOT NULL,
  email VARCHAR(255) NULL,
  city VARCHAR(60) NULL COMMENT 'Πόλη / 城市',
  created_at TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (customer_id)
) COMMENT = 'People who buy';

CREATE TABLE product (
  product_id INT(10) UNSIGNED NOT NULL AUTO_INCREMENT,
  title VARCHAR(200) NOT NULL,
  price DECIMAL(10,2) NOT NULL,
  status ENUM('active','retired') NOT NULL DEFAULT 'active',
  PRIMARY KEY (product_id),
  CONSTRAINT price_not_negative CHECK (price >= 0)
);

CREATE TABLE `order` (
  order_id INT(11) NOT NULL AUTO_INCREMENT,
  customer_id INT(11) NOT NULL,
  ordered_at DATETIME NOT NULL,
  PRIMARY KEY (order_id),
  CONSTRAINT fk_order_customer FOREIGN KEY (customer_id) REFERENCES customer (customer_id)
);

CREATE TABLE order_line (
  order_id INT(11) NOT NULL,
  line_no INT(11) NOT NULL,
  product_id INT(10) UNSIGNED NOT NULL,
  quantity INT(11) NOT NULL DEFAULT 1,
  PRIMARY KEY (order_id, line_no),
  CONSTRAINT fk_line_order FOREIGN KEY (order_id) REFERENCES `order` (order_id)
    ON DELETE CASCADE,
  CONSTRAINT fk_line_product FOREIGN KEY (product_id) REFERENCES product (product_id)
);

CREATE TABLE `Κατάλογος` (
  `κωδικός` INT(11) NOT NULL PRIMARY KEY,
  `名前` VARCHAR(30) NULL
);

CREATE VIEW order_total AS
  SELECT o.order_id, c.name AS customer, SUM(l.quantity * p.price) AS total
  FROM `order` o
  JOIN customer c ON c.customer_id = o.customer_id
  JOIN order_line l ON l.order_id = o.order_id
  JOIN product p ON p.product_id = l.product_id
  GROUP BY o.order_id, c.name;

DELIMITER //
CREATE TRIGGER customer_email_lower BEFORE INSERT ON customer
FOR EACH ROW
BEGIN
  SET NEW.email = LOWER(NEW.email);
END//

CREATE PROCEDURE place_order(IN p_customer INT, IN p_product INT UNSIGNED, OUT p_order INT)
BEGIN
  -- One line orders only: enough for an example.
  INSERT INTO `order` (customer_id, ordered_at) VALUES (p_customer, NOW());
  SET p_order = LAST_INSERT_ID();
  INSERT INTO order_line (order_id, line_no, product_id) VALUES (p_order, 1, p_product);
END//

CREATE FUNCTION order_value(p_order INT) RETURNS DECIMAL(12,2)
READS SQL DATA
BEGIN
  DECLARE v DECIMAL(12,2);
  SELECT total INTO v FROM order_total WHERE order_id = p_order;
  RETURN COALESCE(v, 0);
END//
DELIMITER ;

CREATE EVENT purge_old_orders
  ON SCHEDULE EVERY 1 DAY STARTS '2024-01-01 03:00:00'
  COMMENT 'Orders older than ten years go'
  DO DELETE FROM `order` WHERE ordered_at < NOW() - INTERVAL 10 YEAR;
