-- ALTERAR_NOTA_SAIDA held by the database: a user without it does not add an invoice to a load list by hand,
-- change the header the invoice detail edits, delete an invoice or touch its items and discounts. The run's, the manual
-- builder's ('M') and the freight bills' ('F') invoices are made by their own roads for every user: the run
-- (korva_ven.pkg_nota_saida__faturamento, __gera_nota_marchant and their __nova_nota), the undo through pkg_nota_saida__desfazer_faturamento and the
-- cancellation's copy through pkg_nota_saida__copia_reimpressao, owner routines that check what they write onto.

-- korva_ven.nota_saida__altera_permitida(): whether the session user's staff record holds ALTERAR_NOTA_SAIDA.
CREATE FUNCTION korva_ven.nota_saida__altera_permitida() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT coalesce((SELECT f.alterar_nota_saida = 1 FROM korva_rh.funcionario f
                    WHERE f.username = upper(session_user) LIMIT 1), false)
$$;

-- Whether the rules below let the statement through: the owner, its routines and the loaders write as they are, a
-- user with the right as the detail does.
CREATE FUNCTION korva_ven.nota_saida__altera_livre() RETURNS boolean
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE')
         OR korva_ven.nota_saida__altera_permitida()
$$;

CREATE FUNCTION korva_ven.nota_saida_alteracao_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF korva_ven.nota_saida__altera_livre() THEN
    IF TG_OP = 'DELETE' THEN
      RETURN OLD;
    END IF;
    RETURN NEW;
  END IF;
  IF TG_OP = 'INSERT' THEN
    -- The builder's and the freight bills' own invoices; a freight bill's belongs to no load list.
    IF NEW.origem = 'M' OR (NEW.origem = 'F' AND NEW.sequencial_romaneio IS NULL) THEN
      RETURN NEW;
    END IF;
    RAISE EXCEPTION 'Usuário sem permissão para incluir nota fiscal no romaneio %.',
      coalesce(trim_scale(NEW.sequencial_romaneio)::text, '') USING ERRCODE = '42501';
  END IF;
  IF coalesce(OLD.origem, ' ') IN ('M', 'F') AND TG_OP = 'DELETE' THEN
    RETURN OLD;
  END IF;
  IF TG_OP = 'DELETE' THEN
    RAISE EXCEPTION 'Usuário sem permissão para excluir a nota fiscal %.', coalesce(trim_scale(OLD.nota_saida)::text, '')
      USING ERRCODE = '42501';
  END IF;
  -- A freight bill's invoice stays off the load lists, where the list would show it.
  IF OLD.origem = 'F' AND NEW.sequencial_romaneio IS NOT NULL THEN
    RAISE EXCEPTION 'Usuário sem permissão para incluir nota fiscal no romaneio %.',
      trim_scale(NEW.sequencial_romaneio) USING ERRCODE = '42501';
  END IF;
  -- What the invoice detail edits (its totals follow its items); printing, transmission, cancelling, releasing,
  -- volumes, observations and the fiscal seal write other columns.
  IF coalesce(OLD.origem, ' ') NOT IN ('M', 'F') OR NEW.origem IS DISTINCT FROM OLD.origem THEN
    IF NEW.origem IS DISTINCT FROM OLD.origem
       OR NEW.codigo_empresa IS DISTINCT FROM OLD.codigo_empresa
       OR NEW.sequencial_pedido IS DISTINCT FROM OLD.sequencial_pedido
       OR NEW.codigo_cliente IS DISTINCT FROM OLD.codigo_cliente
       OR NEW.sequencial_categoria_pedido IS DISTINCT FROM OLD.sequencial_categoria_pedido
       OR NEW.sequencial_condicao_pagamento IS DISTINCT FROM OLD.sequencial_condicao_pagamento
       -- the list writes the dates by the day
       OR date_trunc('day', NEW.data_emissao) IS DISTINCT FROM date_trunc('day', OLD.data_emissao)
       OR date_trunc('day', NEW.data_saida) IS DISTINCT FROM date_trunc('day', OLD.data_saida)
       OR NEW.sequencial_transportadora IS DISTINCT FROM OLD.sequencial_transportadora
       OR NEW.tipo_frete IS DISTINCT FROM OLD.tipo_frete
       OR NEW.frete IS DISTINCT FROM OLD.frete
       OR NEW.aliquota_frete IS DISTINCT FROM OLD.aliquota_frete
       OR NEW.total_produtos IS DISTINCT FROM OLD.total_produtos
       OR NEW.valor_total IS DISTINCT FROM OLD.valor_total THEN
      RAISE EXCEPTION 'Usuário sem permissão para alterar a nota fiscal %.', coalesce(trim_scale(OLD.nota_saida)::text, '')
        USING ERRCODE = '42501';
    END IF;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER nota_saida_alteracao_confere BEFORE INSERT OR UPDATE OR DELETE ON korva_mat.nota_saida
  FOR EACH ROW EXECUTE FUNCTION korva_ven.nota_saida_alteracao_confere();

-- Refuses a change to the first of these invoices that is a run's (the builder's and the freight bills' are every
-- user's).
CREATE FUNCTION korva_ven.nota_saida__recusa_alteracao(p_notas numeric[]) RETURNS void
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_nota numeric;
BEGIN
  SELECT n.nota_saida INTO v_nota FROM korva_mat.nota_saida n
   WHERE n.sequencial_nota_saida = ANY (p_notas)
     AND coalesce(n.origem, ' ') NOT IN ('M', 'F')
   ORDER BY n.sequencial_nota_saida
   LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'Usuário sem permissão para alterar a nota fiscal %.', coalesce(trim_scale(v_nota)::text, '')
      USING ERRCODE = '42501';
  END IF;
END $$;

-- An invoice's items, discounts, batches and receivable title ties are typed in its detail alone; the run's are the
-- run's (an owner routine). A row written again as it is changes nothing.
CREATE FUNCTION korva_ven.nota_saida_detalhe_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_notas numeric[];
BEGIN
  IF korva_ven.nota_saida__altera_livre() OR (TG_OP = 'UPDATE' AND NEW IS NOT DISTINCT FROM OLD) THEN
    IF TG_OP = 'DELETE' THEN
      RETURN OLD;
    END IF;
    RETURN NEW;
  END IF;
  -- A row moved to another invoice leaves the first and reaches the second; a batch is its item's invoice's.
  IF TG_TABLE_NAME = 'item_saida_produto_lote' THEN
    v_notas := ARRAY(SELECT i.sequencial_nota_saida FROM korva_mat.item_saida_produto i
                      WHERE i.sequencial_item_saida_produto IN
                            (CASE WHEN TG_OP <> 'INSERT' THEN OLD.sequencial_item_saida_produto END,
                             CASE WHEN TG_OP <> 'DELETE' THEN NEW.sequencial_item_saida_produto END));
  ELSE
    v_notas := ARRAY[CASE WHEN TG_OP <> 'INSERT' THEN OLD.sequencial_nota_saida END,
                     CASE WHEN TG_OP <> 'DELETE' THEN NEW.sequencial_nota_saida END];
  END IF;
  PERFORM korva_ven.nota_saida__recusa_alteracao(v_notas);
  IF TG_OP = 'DELETE' THEN
    RETURN OLD;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER nota_saida_desconto_confere BEFORE INSERT OR UPDATE OR DELETE ON korva_mat.nota_saida_desconto
  FOR EACH ROW EXECUTE FUNCTION korva_ven.nota_saida_detalhe_confere();
CREATE TRIGGER item_saida_produto_confere BEFORE INSERT OR UPDATE OR DELETE ON korva_mat.item_saida_produto
  FOR EACH ROW EXECUTE FUNCTION korva_ven.nota_saida_detalhe_confere();

-- korva_ven.pkg_nota_saida__copia_reimpressao(nota): the copy in 'G', with its items, of a cancelled invoice to be
-- printed again (the cancellation's "reimprimir"), while no live invoice of its order holds its number; answers the
-- copy's key.
CREATE FUNCTION korva_ven.pkg_nota_saida__copia_reimpressao(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_nota korva_mat.nota_saida%ROWTYPE;
  v_nova numeric;
BEGIN
  SELECT * INTO v_nota FROM korva_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida FOR UPDATE;
  IF NOT FOUND OR korva.permissao_empresa(v_nota.codigo_empresa) <> 1 THEN
    RAISE EXCEPTION 'Nota fiscal % não encontrada.', p_sequencial_nota_saida USING ERRCODE = 'P0001';
  END IF;
  IF v_nota.situacao IS DISTINCT FROM 'C' OR EXISTS (
       SELECT 1 FROM korva_mat.nota_saida n
        WHERE n.sequencial_nota_saida <> v_nota.sequencial_nota_saida
          AND n.sequencial_pedido IS NOT DISTINCT FROM v_nota.sequencial_pedido
          AND n.nota_saida IS NOT DISTINCT FROM v_nota.nota_saida
          AND n.situacao NOT IN ('C', 'R')) THEN
    RAISE EXCEPTION 'A nota fiscal % não é uma nota cancelada para reimpressão.', coalesce(trim_scale(v_nota.nota_saida)::text, '')
      USING ERRCODE = 'P0001';
  END IF;
  v_nova := nextval('korva_mat.sq_nota_saida');
  INSERT INTO korva_mat.nota_saida
  SELECT (pg_catalog.jsonb_populate_record(n, pg_catalog.jsonb_build_object(
            'sequencial_nota_saida', v_nova, 'situacao', 'G', 'id_nota_fiscal', NULL))).*
    FROM korva_mat.nota_saida n
   WHERE n.sequencial_nota_saida = p_sequencial_nota_saida;
  INSERT INTO korva_mat.item_saida_produto
  SELECT (pg_catalog.jsonb_populate_record(i, pg_catalog.jsonb_build_object(
            'sequencial_item_saida_produto', nextval('korva_mat.sq_item_saida_produto'),
            'sequencial_nota_saida', v_nova))).*
    FROM korva_mat.item_saida_produto i
   WHERE i.sequencial_nota_saida = p_sequencial_nota_saida;
  RETURN v_nova;
END $$;
