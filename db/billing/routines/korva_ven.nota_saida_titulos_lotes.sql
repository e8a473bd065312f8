-- ALTERAR_NOTA_SAIDA over what the invoice detail writes beside the invoice itself: a user without it ties no
-- receivable title to a run's invoice, unties or moves none ("Gerar Títulos", "Adicionar Títulos"), changes the value
-- of none of its invoicing titles (the only header field the title screen leaves open, and only from the detail),
-- and types, changes or deletes none of its items' batches (korva_ven.nota_saida_detalhe_confere). The run and the
-- undo write them as owner routines, the complementary boleto copies a title's ties as one, and a deleted title or
-- invoice takes them by the cascade; the manual builder's ('M') and the freight bills' ('F') invoices stay their
-- roads' for every user.

CREATE TRIGGER relacionamento_titulo_nota_confere BEFORE INSERT OR UPDATE OR DELETE
  ON korva_fin.relacionamento_titulo_receber
  FOR EACH ROW EXECUTE FUNCTION korva_ven.nota_saida_detalhe_confere();
CREATE TRIGGER item_saida_produto_lote_confere BEFORE INSERT OR UPDATE OR DELETE ON korva_mat.item_saida_produto_lote
  FOR EACH ROW EXECUTE FUNCTION korva_ven.nota_saida_detalhe_confere();

-- The value of an invoicing title tied to a run's invoice; an empty value written as 0 is no change (the title
-- screen's save).
CREATE FUNCTION korva_ven.titulo_receber_valor_nota_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF coalesce(OLD.origem, ' ') = 'F' AND coalesce(NEW.valor, 0) <> coalesce(OLD.valor, 0)
     AND NOT korva_ven.nota_saida__altera_livre() THEN
    PERFORM korva_ven.nota_saida__recusa_alteracao(ARRAY(
              SELECT r.sequencial_nota_saida FROM korva_fin.relacionamento_titulo_receber r
               WHERE r.sequencial_titulo_receber = OLD.sequencial_titulo_receber));
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER titulo_receber_valor_nota_confere BEFORE UPDATE OF valor ON korva_fin.titulo_receber
  FOR EACH ROW EXECUTE FUNCTION korva_ven.titulo_receber_valor_nota_confere();
