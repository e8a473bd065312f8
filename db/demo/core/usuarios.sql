-- The demo users' employee rows, keyed by the login role in capitals (the
-- host makes the roles): the supervisor holds the rights that the
-- confirmation dialogs ask a second user to prove.
INSERT INTO korva_rh.funcionario (username, permite_cliente_dev_romaneio, encerrar_item_expedicao, liberar_expedicao)
VALUES ('DEMO', 0, 0, 0),
       ('SUPERVISOR', 1, 1, 1);
