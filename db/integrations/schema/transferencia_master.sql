-- What a plant reaches of its master database through the foreign server
-- "master" (postgres_fdw). A remote statement runs in the foreign server's
-- own session, so the master routines the box transfer needs are called by
-- inserting into a table; every installation has them, as any may be a master.

-- One row per call; nothing is stored: the trigger runs the routine and drops
-- the row. Only these four routines can be called so.
CREATE TABLE IF NOT EXISTS korva_ven.chamada_master (
  rotina    varchar(40) NOT NULL,
  argumento numeric
);

CREATE OR REPLACE FUNCTION korva_ven.chamada_master__executa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  CASE NEW.rotina
    WHEN 'enable_replication_mode' THEN
      PERFORM korva.pkg_rpl__enable_replication_mode();
    WHEN 'disable_replication_mode' THEN
      PERFORM korva.pkg_rpl__disable_replication_mode();
    WHEN 'atualiza_consist_item_recepcao' THEN
      PERFORM korva_ven.pkg_item_pedido_lote__atualiza_consist_item_recepcao(NEW.argumento);
    WHEN 'atualiza_item_pedido' THEN
      PERFORM korva_ven.pkg_item_pedido_lote__atualiza_item_pedido(NEW.argumento);
    ELSE
      RAISE EXCEPTION 'Rotina "%" não pode ser chamada pelo servidor master.', NEW.rotina;
  END CASE;
  RETURN NULL;
END $$;

DROP TRIGGER IF EXISTS chamada_master_executa ON korva_ven.chamada_master;
CREATE TRIGGER chamada_master_executa BEFORE INSERT ON korva_ven.chamada_master
  FOR EACH ROW EXECUTE FUNCTION korva_ven.chamada_master__executa();

-- A box copied into this database takes its key from here (each read is a
-- new value).
CREATE OR REPLACE VIEW korva_ven.proximo_item_pedido_lote AS
  SELECT nextval('korva_ven.sq_item_pedido_lote') AS id_item_pedido_lote;

