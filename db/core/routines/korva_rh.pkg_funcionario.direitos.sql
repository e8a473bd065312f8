-- The per-user rights of the staff register that screens check before a write, held by the database for a module
-- role (one that may not write who enabled an order); the owner, its routines and the loaders write as they are.

-- An invoice, and an order with it, is cancelled only with CANCELAR_PEDIDO.
CREATE FUNCTION korva_ven.cancelamento_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NEW.situacao = 'C' AND OLD.situacao IS DISTINCT FROM 'C'
     AND NOT has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE')
     AND NOT korva_rh.pkg_funcionario__permite('cancelar_pedido') THEN
    IF TG_TABLE_NAME = 'nota_saida' THEN
      RAISE EXCEPTION 'Usuário sem permissão para cancelar a nota fiscal %.', coalesce(to_jsonb(NEW) ->> 'nota_saida', '')
        USING ERRCODE = '42501';
    END IF;
    RAISE EXCEPTION 'Usuário sem permissão para cancelar o pedido %.', coalesce(to_jsonb(NEW) ->> 'numero_pedido', '')
      USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER nota_saida_cancelamento_confere BEFORE UPDATE OF situacao ON korva_mat.nota_saida
  FOR EACH ROW EXECUTE FUNCTION korva_ven.cancelamento_confere();
CREATE TRIGGER pedido_cancelamento_confere BEFORE UPDATE OF situacao ON korva_ven.pedido
  FOR EACH ROW EXECUTE FUNCTION korva_ven.cancelamento_confere();

-- A price release made for an order's line ("Liberar Preço Venda") takes PERMITE_LIBERAR_PRECO_VENDA; the bands
-- are checked by liberacao_preco_confere as for any release (the product sheet reprices such a release as any other).
CREATE FUNCTION korva_ven.liberacao_preco_pedido_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NEW.sequencial_item_pedido IS NOT NULL
     AND NOT has_column_privilege(current_user, 'korva_ven.liberacao_preco', 'usuario', 'INSERT')
     AND NOT korva_rh.pkg_funcionario__permite('permite_liberar_preco_venda') THEN
    RAISE EXCEPTION 'Usuário sem permissão para liberar o preço de venda do pedido.' USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER liberacao_preco_pedido_confere BEFORE INSERT ON korva_ven.liberacao_preco
  FOR EACH ROW EXECUTE FUNCTION korva_ven.liberacao_preco_pedido_confere();

-- A payable title's occurrence is deleted only with PERMITE_EXCLUIR_OCORRENCIA, and of a type the user may use.
CREATE FUNCTION korva_fin.historico_ocorrencia_exclusao_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE') THEN
    RETURN OLD;
  END IF;
  IF NOT korva_rh.pkg_funcionario__permite('permite_excluir_ocorrencia') THEN
    RAISE EXCEPTION 'Usuário não possui permissão para excluir a Ocorrência !' USING ERRCODE = '42501';
  END IF;
  IF korva_fin.pkg_ocorrencia_pagar__permissao_usuario(OLD.id_ocorrencia_pagar) = 0 THEN
    RAISE EXCEPTION 'Operação não permitida! Usuário: "%", não tem permissão na Ocorrência à pagar.  Por favor, verifique!',
      upper(session_user) USING ERRCODE = '42501';
  END IF;
  RETURN OLD;
END $$;
CREATE TRIGGER historico_ocorrencia_exclusao_confere BEFORE DELETE ON korva_fin.historico_ocorrencia
  FOR EACH ROW EXECUTE FUNCTION korva_fin.historico_ocorrencia_exclusao_confere();

-- An order line's sales-order validation is switched off only with PERMITE_DESATIVAR_VALIDACAO.
CREATE FUNCTION korva_ven.item_pedido_validacao_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF coalesce(NEW.desativar_contrato, 0) <> 0
     AND (TG_OP = 'INSERT' OR NEW.desativar_contrato IS DISTINCT FROM OLD.desativar_contrato)
     AND NOT has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE')
     AND NOT korva_rh.pkg_funcionario__permite('permite_desativar_validacao') THEN
    RAISE EXCEPTION 'Usuário sem permissão para desativar a validação da ordem de venda.' USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER item_pedido_validacao_confere BEFORE INSERT OR UPDATE OF desativar_contrato ON korva_ven.item_pedido
  FOR EACH ROW EXECUTE FUNCTION korva_ven.item_pedido_validacao_confere();

-- A load list's hooks and pallets, which its weight check subtracts, are typed only with
-- PERMITE_INF_QTDE_GANCHOS_ROMAN and PERMITE_INF_QTDE_PALLET_ROMAN.
CREATE FUNCTION korva_ven.romaneio_ganchos_pallets_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF has_column_privilege(current_user, 'korva_ven.romaneio', 'autorizacao_frete_pendente', TG_OP) THEN
    RETURN NEW;
  END IF;
  IF (CASE WHEN TG_OP = 'INSERT' THEN coalesce(NEW.quantidade_gancho, 0) <> 0
           ELSE NEW.quantidade_gancho IS DISTINCT FROM OLD.quantidade_gancho END)
     AND NOT korva_rh.pkg_funcionario__permite('permite_inf_qtde_ganchos_roman') THEN
    RAISE EXCEPTION 'Usuário sem permissão para informar a quantidade de ganchos do romaneio %.',
      trim_scale(NEW.sequencial_romaneio) USING ERRCODE = '42501';
  END IF;
  IF (CASE WHEN TG_OP = 'INSERT' THEN coalesce(NEW.quantidade_pallet, 0) <> 0
           ELSE NEW.quantidade_pallet IS DISTINCT FROM OLD.quantidade_pallet END)
     AND NOT korva_rh.pkg_funcionario__permite('permite_inf_qtde_pallet_roman') THEN
    RAISE EXCEPTION 'Usuário sem permissão para informar a quantidade de pallets do romaneio %.',
      trim_scale(NEW.sequencial_romaneio) USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER romaneio_ganchos_pallets_confere BEFORE INSERT OR UPDATE ON korva_ven.romaneio
  FOR EACH ROW EXECUTE FUNCTION korva_ven.romaneio_ganchos_pallets_confere();

-- A title's instruction is deleted only with PERMITE_EXCLUIR_INSTRUCOES and of a type the user may use; one the same
-- transaction recorded is no recorded instruction yet (the returns wizard takes back what it just wrote). The
-- transaction is stamped by the database, whatever the statement gives.
ALTER TABLE korva_fin.instrucao_titulo ADD COLUMN IF NOT EXISTS transacao_inclusao bigint;
CREATE FUNCTION korva_fin.instrucao_titulo_transacao() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  NEW.transacao_inclusao := pg_current_xact_id()::text::bigint;
  RETURN NEW;
END $$;
CREATE TRIGGER instrucao_titulo_transacao BEFORE INSERT ON korva_fin.instrucao_titulo
  FOR EACH ROW EXECUTE FUNCTION korva_fin.instrucao_titulo_transacao();

CREATE FUNCTION korva_fin.instrucao_titulo_exclusao_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE')
     OR OLD.transacao_inclusao = pg_current_xact_id_if_assigned()::text::bigint THEN
    RETURN OLD;
  END IF;
  IF NOT korva_rh.pkg_funcionario__permite('permite_excluir_instrucoes') THEN
    RAISE EXCEPTION 'Usuário não possui permissão para excluir a Instrução !' USING ERRCODE = '42501';
  END IF;
  IF korva_fin.pkg_instrucao_cobranca__permissao_usuario(OLD.codigo_instrucao_cobranca) = 0 THEN
    RAISE EXCEPTION 'Operação não permitida! Usuário: "%", não tem permissão na instrução de cobrança.  Por favor, verifique!',
      upper(session_user) USING ERRCODE = '42501';
  END IF;
  RETURN OLD;
END $$;
CREATE TRIGGER instrucao_titulo_exclusao_confere BEFORE DELETE ON korva_fin.instrucao_titulo
  FOR EACH ROW EXECUTE FUNCTION korva_fin.instrucao_titulo_exclusao_confere();

-- A receivable title's approval is decided outside the module, by its approver: a module role only sends a title to
-- approval ('N') or back to editing ('P'), clearing the decision, and never names the approver. A hand-typed title
-- of a company whose manual titles need approval starts in editing, as the screen shows it.
CREATE FUNCTION korva_fin.titulo_receber_aprovacao_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE') THEN
    RETURN NEW;
  END IF;
  IF TG_OP = 'INSERT' THEN
    IF NEW.usuario_aprovacao IS NOT NULL OR NEW.data_aprovacao IS NOT NULL THEN
      RAISE EXCEPTION 'Aprovação do título a receber % sem o usuário que o aprova.', NEW.numero_titulo
        USING ERRCODE = '42501';
    END IF;
    IF NEW.manual = 1 AND NEW.origem = 'D' AND coalesce(NEW.situacao_aprovacao, '') <> 'N'
       AND EXISTS (SELECT 1 FROM korva_fin.parametros p
                    WHERE p.codigo_empresa = NEW.codigo_empresa AND p.obrig_aprov_receber_manuais = 1) THEN
      NEW.situacao_aprovacao := 'P';
    END IF;
    RETURN NEW;
  END IF;
  IF (NEW.situacao_aprovacao IS DISTINCT FROM OLD.situacao_aprovacao
      AND coalesce(NEW.situacao_aprovacao, '') NOT IN ('N', 'P'))
     OR (NEW.usuario_aprovacao IS NOT NULL AND NEW.usuario_aprovacao IS DISTINCT FROM OLD.usuario_aprovacao)
     OR (NEW.data_aprovacao IS NOT NULL AND NEW.data_aprovacao IS DISTINCT FROM OLD.data_aprovacao) THEN
    RAISE EXCEPTION 'Aprovação do título a receber % sem o usuário que o aprova.', NEW.numero_titulo
      USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER titulo_receber_aprovacao_confere
  BEFORE INSERT OR UPDATE OF situacao_aprovacao, usuario_aprovacao, data_aprovacao ON korva_fin.titulo_receber
  FOR EACH ROW EXECUTE FUNCTION korva_fin.titulo_receber_aprovacao_confere();

-- An inbound invoice's financial distribution is changed or deleted only with PERMITE_EXCLUIR_DISTRIB_FIN (adding a
-- line needs no right); the lines of an invoice being deleted go with it. With payment approval in use, a user whose
-- ALTERAR_DISTRIBUICAO is 0 changes no line while the invoice's last payable title (as the detail lists them: by due
-- date) is approved or endorsed and not a forecast, and deletes none while every title of the invoice is: the detail
-- walks the titles from the focused one to the last for a change and judges the focused one for a deletion, so these
-- are the cases it refuses whichever title the grid shows.
CREATE FUNCTION korva_mat.nota_entrada_custo_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_nota numeric := CASE WHEN TG_OP = 'DELETE' THEN OLD.sequencial_nota_entrada ELSE NEW.sequencial_nota_entrada END;
  v_aprovados boolean;
BEGIN
  IF has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE') THEN
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'DELETE' AND NOT EXISTS (SELECT 1 FROM korva_mat.nota_entrada n
                                       WHERE n.sequencial_nota_entrada = OLD.sequencial_nota_entrada) THEN
    RETURN OLD;
  END IF;
  IF NOT korva_rh.pkg_funcionario__permite('permite_excluir_distrib_fin') THEN
    RAISE EXCEPTION 'Usuário não possui permissão para % a Distribuição Financeira !',
      CASE WHEN TG_OP = 'DELETE' THEN 'excluir' ELSE 'alterar' END USING ERRCODE = '42501';
  END IF;
  IF coalesce((SELECT max(c.aprovacao_pagamento) FROM korva.config_korva c), 0) = 1
     AND EXISTS (SELECT 1 FROM korva_rh.funcionario f
                  WHERE f.username = upper(session_user) AND f.alterar_distribuicao = 0) THEN
    FOR v_nota IN SELECT DISTINCT x FROM unnest(CASE TG_OP WHEN 'UPDATE'
                                                  THEN ARRAY[OLD.sequencial_nota_entrada, NEW.sequencial_nota_entrada]
                                                  ELSE ARRAY[v_nota] END) x LOOP
      WITH titulos AS (
        SELECT t.sequencial_titulo_pagar, t.data_vencimento,
               t.situacao_aprovacao IN ('A', 'V') AND coalesce(t.origem, '') <> 'P' AS aprovado
          FROM korva_fin.titulo_pagar t
         WHERE t.sequencial_nota_entrada = v_nota
           AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota vn
                            WHERE vn.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
        UNION ALL
        SELECT t.sequencial_titulo_pagar, t.data_vencimento,
               t.situacao_aprovacao IN ('A', 'V') AND coalesce(t.origem, '') <> 'P'
          FROM korva_mat.vencimentos_nota vn
          JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = vn.sequencial_titulo_pagar
         WHERE vn.sequencial_nota_entrada = v_nota)
      SELECT CASE WHEN TG_OP = 'DELETE' THEN bool_and(aprovado)
                  ELSE (SELECT u.aprovado FROM titulos u
                         ORDER BY u.data_vencimento DESC NULLS FIRST, u.sequencial_titulo_pagar DESC LIMIT 1) END
        INTO v_aprovados FROM titulos;
      IF coalesce(v_aprovados, false) THEN
        RAISE EXCEPTION 'Usuário não possui permissão para % a Distribuição Financeira de Títulos Aprovados ou Vistados !',
          CASE WHEN TG_OP = 'DELETE' THEN 'excluir' ELSE 'alterar' END USING ERRCODE = '42501';
      END IF;
    END LOOP;
  END IF;
  RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
CREATE TRIGGER nota_entrada_custo_confere BEFORE UPDATE OR DELETE ON korva_mat.nota_entrada_custo
  FOR EACH ROW EXECUTE FUNCTION korva_mat.nota_entrada_custo_confere();

-- Whether the session user may reopen a closed inbound invoice as far as its payable titles' financial approval
-- goes: with payment approval in use, an approved or endorsed title bars the reopening unless the company lets
-- approval happen at closing, or lets the titles' approvers reopen it and the user is one of them.
CREATE FUNCTION korva_mat.pkg_nota_entrada__reabertura_permitida(p_sequencial_nota numeric) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_origem     varchar;
  v_empresa    numeric;
  v_titulos    numeric[];
  v_necessita  boolean;
  v_aprovado   boolean;
  v_fechamento numeric;
  v_criador    numeric;
BEGIN
  SELECT n.origem, n.codigo_empresa INTO v_origem, v_empresa
    FROM korva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = p_sequencial_nota;
  IF NOT FOUND OR coalesce((SELECT max(c.aprovacao_pagamento) FROM korva.config_korva c), 0) <> 1
     OR coalesce(v_origem, '') NOT IN ('M', 'D', 'R') THEN
    RETURN true;
  END IF;
  SELECT array_agg(t.sequencial_titulo_pagar), bool_or(coalesce(e.necessita_aprovacao, 0) = 1),
         bool_or(t.situacao_aprovacao IN ('V', 'A'))
    INTO v_titulos, v_necessita, v_aprovado
    FROM korva_fin.titulo_pagar t
    LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
   WHERE coalesce(t.situacao_aprovacao, ' ') <> 'C' AND coalesce(t.origem, ' ') NOT IN ('A', 'T')
     AND (t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM korva_mat.vencimentos_nota v
                                         WHERE v.sequencial_nota_entrada = p_sequencial_nota)
          OR (t.sequencial_nota_entrada = p_sequencial_nota
              AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota v
                               WHERE v.sequencial_nota_entrada = p_sequencial_nota)));
  IF NOT coalesce(v_aprovado, false) THEN
    RETURN true;
  END IF;
  SELECT coalesce(max(p.aprova_titulo_fechamento_nota), 0), coalesce(max(p.permite_aprovacao_criador), 0)
    INTO v_fechamento, v_criador FROM korva_fin.parametros p WHERE p.codigo_empresa = v_empresa;
  IF v_fechamento = 0 AND v_criador = 0 AND NOT v_necessita THEN
    RETURN false;
  END IF;
  IF v_fechamento = 0 AND v_criador = 1 AND v_necessita THEN
    RETURN EXISTS (SELECT 1 FROM korva_fin.titulo_pagar t
                     JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
                     JOIN korva_ger.tipo_alcada ta ON ta.id_tipo_alcada = e.id_tipo_alcada
                     JOIN korva_ger.alcada al ON al.id_tipo_alcada = ta.id_tipo_alcada
                     JOIN korva_ger.alcada_hierarquia ah ON ah.id_alcada = al.id_alcada AND ah.tipo IN ('V', 'A')
                     JOIN korva_rh.funcionario f ON f.codigo_funcionario = ah.codigo_funcionario
                                                AND f.username = upper(session_user)
                    WHERE t.sequencial_titulo_pagar = ANY (v_titulos));
  END IF;
  RETURN true;
END $$;

-- A module role reopens a closed inbound invoice only as that check allows.
CREATE FUNCTION korva_mat.nota_entrada_reabertura_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF OLD.situacao = 'F' AND coalesce(NEW.situacao, '') NOT IN ('F', 'C')
     AND NOT has_column_privilege(current_user, 'korva_mat.nota_entrada', 'autorizacao_baixa_pendente', 'UPDATE')
     AND NOT korva_mat.pkg_nota_entrada__reabertura_permitida(NEW.sequencial_nota_entrada) THEN
    RAISE EXCEPTION 'Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o cancelamento da aprovação para depois reabrir a nota!'
      USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER nota_entrada_reabertura_confere BEFORE UPDATE OF situacao ON korva_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION korva_mat.nota_entrada_reabertura_confere();

-- A CT-e's invoicing is undone (closed back to open) only by a user whose staff record lets CT-e be invoiced (an empty
-- permission counts as given, no record as none), as "Desfazer Manifestação" asks.
CREATE FUNCTION korva_fis.cte_desfaturamento_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF coalesce(OLD.fechado, 0) = 1 AND coalesce(NEW.fechado, 0) <> 1
     AND NOT has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE')
     AND NOT coalesce((SELECT coalesce(f.cte_permitir_faturar, 1) <> 0 FROM korva_rh.funcionario f
                        WHERE f.username = upper(session_user)), false) THEN
    RAISE EXCEPTION 'O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "Permissões" sub-aba "CTe". Por Favor Verifique!'
      USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER cte_desfaturamento_confere BEFORE UPDATE OF fechado ON korva_fis.cte
  FOR EACH ROW EXECUTE FUNCTION korva_fis.cte_desfaturamento_confere();

-- A payable title's own financial distribution is added to, changed or deleted only with PERMITE_EXCLUIR_DISTRIB_FIN,
-- and, with payment approval in use, that of an approved or endorsed title (not a forecast) not by a user whose
-- ALTERAR_DISTRIBUICAO is 0. The rows the owner routines build from their sources pass (korva_fin.custo_titulo_pagar),
-- and a deleted title takes its rows with it.
CREATE FUNCTION korva_fin.custo_titulo_pagar_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_palavra text := CASE TG_OP WHEN 'INSERT' THEN 'adicionar' WHEN 'UPDATE' THEN 'alterar' ELSE 'excluir' END;
  v_titulos numeric[];
BEGIN
  IF has_column_privilege(current_user, 'korva_ven.pedido', 'usuario_habilitacao', 'UPDATE') THEN
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'DELETE' AND NOT EXISTS (SELECT 1 FROM korva_fin.titulo_pagar t
                                       WHERE t.sequencial_titulo_pagar = OLD.sequencial_titulo_pagar) THEN
    RETURN OLD;
  END IF;
  IF NOT korva_rh.pkg_funcionario__permite('permite_excluir_distrib_fin') THEN
    RAISE EXCEPTION 'Usuário não possui permissão para % a Distribuição Financeira !', v_palavra USING ERRCODE = '42501';
  END IF;
  v_titulos := CASE TG_OP WHEN 'INSERT' THEN ARRAY[NEW.sequencial_titulo_pagar]
                          WHEN 'UPDATE' THEN ARRAY[OLD.sequencial_titulo_pagar, NEW.sequencial_titulo_pagar]
                          ELSE ARRAY[OLD.sequencial_titulo_pagar] END;
  IF coalesce((SELECT max(c.aprovacao_pagamento) FROM korva.config_korva c), 0) = 1
     AND EXISTS (SELECT 1 FROM korva_fin.titulo_pagar t
                  WHERE t.sequencial_titulo_pagar = ANY (v_titulos) AND t.situacao_aprovacao IN ('A', 'V')
                    AND coalesce(t.origem, '') <> 'P')
     AND EXISTS (SELECT 1 FROM korva_rh.funcionario f
                  WHERE f.username = upper(session_user) AND f.alterar_distribuicao = 0) THEN
    RAISE EXCEPTION 'Usuário não possui permissão para % a Distribuição Financeira de Títulos Aprovados ou Vistados !',
      v_palavra USING ERRCODE = '42501';
  END IF;
  RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
CREATE TRIGGER custo_titulo_pagar_confere BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.custo_titulo_pagar
  FOR EACH ROW EXECUTE FUNCTION korva_fin.custo_titulo_pagar_confere();
