-- ALTERAR_NOTA_SAIDA over what the invoice detail writes beside the invoice itself: a user without it ties no
-- receivable title to a run's invoice, unties or moves none ("Gerar Títulos", "Adicionar Títulos"), changes the value
-- of none of its invoicing titles (the only header field the title screen leaves open, and only from the detail),
-- and types, changes or deletes none of its items' batches. The run and the undo write them as owner routines, the
-- complementary boleto copies a title's ties as one, and a deleted title or invoice takes them by the cascade; the
-- manual builder's ('M') and the freight bills' ('F') invoices stay their roads' for every user.

-- The invoice number of the first of these invoices that is a run's, or nothing.
CREATE FUNCTION korva_ven.nota_saida__guardada(p_notas numeric[]) RETURNS text
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT coalesce(trim_scale(n.nota_saida)::text, '')
    FROM korva_mat.nota_saida n
   WHERE n.sequencial_nota_saida = ANY (p_notas)
     AND coalesce(n.origem, ' ') NOT IN ('M', 'F')
   ORDER BY n.sequencial_nota_saida
   LIMIT 1
$$;

CREATE FUNCTION korva_ven.relacionamento_titulo_nota_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_nota text;
BEGIN
  IF korva_ven.nota_saida__altera_livre() THEN
    IF TG_OP = 'DELETE' THEN
      RETURN OLD;
    END IF;
    RETURN NEW;
  END IF;
  -- The detail ties a title to its order again with the same row: nothing changed passes.
  IF TG_OP = 'UPDATE' AND NEW IS NOT DISTINCT FROM OLD THEN
    RETURN NEW;
  END IF;
  v_nota := korva_ven.nota_saida__guardada(ARRAY[CASE WHEN TG_OP <> 'INSERT' THEN OLD.sequencial_nota_saida END,
                                                 CASE WHEN TG_OP <> 'DELETE' THEN NEW.sequencial_nota_saida END]);
  IF v_nota IS NOT NULL THEN
    RAISE EXCEPTION 'Usuário sem permissão para alterar a nota fiscal %.', v_nota USING ERRCODE = '42501';
  END IF;
  IF TG_OP = 'DELETE' THEN
    RETURN OLD;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER relacionamento_titulo_nota_confere BEFORE INSERT OR UPDATE OR DELETE
  ON korva_fin.relacionamento_titulo_receber
  FOR EACH ROW EXECUTE FUNCTION korva_ven.relacionamento_titulo_nota_confere();

-- The value of an invoicing title tied to a run's invoice; an empty value written as 0 is no change (the title
-- screen's save).
CREATE FUNCTION korva_ven.titulo_receber_valor_nota_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_nota text;
BEGIN
  IF coalesce(OLD.origem, ' ') <> 'F' OR coalesce(NEW.valor, 0) = coalesce(OLD.valor, 0)
     OR korva_ven.nota_saida__altera_livre() THEN
    RETURN NEW;
  END IF;
  v_nota := korva_ven.nota_saida__guardada(ARRAY(
              SELECT r.sequencial_nota_saida FROM korva_fin.relacionamento_titulo_receber r
               WHERE r.sequencial_titulo_receber = OLD.sequencial_titulo_receber));
  IF v_nota IS NOT NULL THEN
    RAISE EXCEPTION 'Usuário sem permissão para alterar a nota fiscal %.', v_nota USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER titulo_receber_valor_nota_confere BEFORE UPDATE OF valor ON korva_fin.titulo_receber
  FOR EACH ROW EXECUTE FUNCTION korva_ven.titulo_receber_valor_nota_confere();

-- An item's batches (the item screen's lot, weight, box and production date), read through the item's invoice.
CREATE FUNCTION korva_ven.item_saida_produto_lote_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_nota text;
BEGIN
  IF korva_ven.nota_saida__altera_livre() THEN
    IF TG_OP = 'DELETE' THEN
      RETURN OLD;
    END IF;
    RETURN NEW;
  END IF;
  v_nota := korva_ven.nota_saida__guardada(ARRAY(
              SELECT i.sequencial_nota_saida FROM korva_mat.item_saida_produto i
               WHERE i.sequencial_item_saida_produto IN
                     (CASE WHEN TG_OP <> 'INSERT' THEN OLD.sequencial_item_saida_produto END,
                      CASE WHEN TG_OP <> 'DELETE' THEN NEW.sequencial_item_saida_produto END)));
  IF v_nota IS NOT NULL THEN
    RAISE EXCEPTION 'Usuário sem permissão para alterar a nota fiscal %.', v_nota USING ERRCODE = '42501';
  END IF;
  IF TG_OP = 'DELETE' THEN
    RETURN OLD;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER item_saida_produto_lote_confere BEFORE INSERT OR UPDATE OR DELETE ON korva_mat.item_saida_produto_lote
  FOR EACH ROW EXECUTE FUNCTION korva_ven.item_saida_produto_lote_confere();
