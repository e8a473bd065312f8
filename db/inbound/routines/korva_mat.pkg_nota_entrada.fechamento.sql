-- Closing an inbound invoice as the database holds it: the validation that writes its divergences (the
-- owner's: users read divergences, never write them), the per-product comparison with its physical
-- reception, and the write-off rules every writer meets.

-- korva_mat.pkg_nota_entrada__validar_nota(sequencial_nota): the invoice's open divergences again:
-- "O" for an item above the open quantity of its purchase order's line (what the line had open before this
-- invoice: a received quantity brought up to date from the delivering invoices counts this one too), "A" for
-- an item whose price differs from that line's, "A" of kind "RF" when the receptions of the invoice weigh other than its net weight.
-- Resolved divergences and those sent to the purchasing console stay.
CREATE FUNCTION korva_mat.pkg_nota_entrada__validar_nota(p_sequencial_nota numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_nota record;
  v_peso numeric;
BEGIN
  SELECT n.sequencial_nota_entrada, n.codigo_empresa, n.nota_entrada, n.serie, n.peso_liquido
    INTO v_nota FROM korva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = p_sequencial_nota;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  IF korva.permissao_empresa(v_nota.codigo_empresa) <> 1 THEN
    RAISE EXCEPTION 'Nota de entrada % não encontrada.', p_sequencial_nota USING ERRCODE = '42501';
  END IF;
  DELETE FROM korva_mat.nota_entrada_divergencia d
   WHERE d.sequencial_nota_entrada = p_sequencial_nota AND d.situacao IS DISTINCT FROM 'R'
     AND NOT EXISTS (SELECT 1 FROM korva_mat.nota_entrada_ocorr_item oi
                      WHERE oi.id_nota_entrada_divergencia = d.id_nota_entrada_divergencia);
  INSERT INTO korva_mat.nota_entrada_divergencia
    (id_nota_entrada_divergencia, sequencial_nota_entrada, descricao, valor_a, valor_b, tipo, tipo_divergencia,
     situacao)
  SELECT nextval('korva_mat.sq_nota_entrada_divergencia'), p_sequencial_nota, x.descricao, x.valor_a, x.valor_b,
         x.tipo, 'NO', 'P'
    FROM (SELECT concat('Quantidade do material ', i.codigo_material, ' acima do saldo da ordem de compra ',
                        o.numero_ordem_compra, '/', o.ano_ordem_compra) descricao,
                 to_char(i.quantidade, 'FM999999990.0000') valor_a,
                 to_char(l.quantidade - coalesce(l.quantidade_recebida, 0) + s.propria, 'FM999999990.0000') valor_b,
                 'O' tipo, i.sequencial_item_entrada chave, 1 ordem
            FROM korva_mat.item_entrada i
            JOIN korva_mat.ordem_compra_entregue o ON o.sequencial_nota_entrada = i.sequencial_nota_entrada
            JOIN korva_mat.item_compra l ON l.ano_ordem_compra = o.ano_ordem_compra
                 AND l.numero_ordem_compra = o.numero_ordem_compra AND l.codigo_material = i.codigo_material
            -- This invoice's own part of the received quantity: all it brings of the material when the
            -- received quantity is the delivering invoices' sum, else none.
            CROSS JOIN LATERAL (
                 SELECT CASE WHEN coalesce(l.quantidade_recebida, 0) > 0
                              AND coalesce(l.quantidade_recebida, 0)
                                  = (SELECT coalesce(sum(t.quantidade), 0)
                                       FROM korva_mat.ordem_compra_entregue e
                                       JOIN korva_mat.item_entrada t ON t.sequencial_nota_entrada = e.sequencial_nota_entrada
                                      WHERE e.ano_ordem_compra = l.ano_ordem_compra
                                        AND e.numero_ordem_compra = l.numero_ordem_compra
                                        AND t.codigo_material = l.codigo_material)
                             THEN (SELECT coalesce(sum(t.quantidade), 0) FROM korva_mat.item_entrada t
                                    WHERE t.sequencial_nota_entrada = p_sequencial_nota
                                      AND t.codigo_material = l.codigo_material)
                             ELSE 0 END propria) s
           WHERE i.sequencial_nota_entrada = p_sequencial_nota
             AND i.quantidade > l.quantidade - coalesce(l.quantidade_recebida, 0) + s.propria
          UNION ALL
          SELECT concat('Preço do material ', i.codigo_material, ' diferente da ordem de compra ',
                        o.numero_ordem_compra, '/', o.ano_ordem_compra),
                 to_char(i.valor_unitario, 'FM999999990.0000'), to_char(l.valor_unitario, 'FM999999990.0000'),
                 'A', i.sequencial_item_entrada, 2
            FROM korva_mat.item_entrada i
            JOIN korva_mat.ordem_compra_entregue o ON o.sequencial_nota_entrada = i.sequencial_nota_entrada
            JOIN korva_mat.item_compra l ON l.ano_ordem_compra = o.ano_ordem_compra
                 AND l.numero_ordem_compra = o.numero_ordem_compra AND l.codigo_material = i.codigo_material
           WHERE i.sequencial_nota_entrada = p_sequencial_nota
             AND round(i.valor_unitario, 4) IS DISTINCT FROM round(l.valor_unitario, 4)) x
   ORDER BY x.chave, x.ordem;
  SELECT sum(ir.peso) INTO v_peso
    FROM korva_ven.recepcao_produto r
    JOIN korva_ven.item_recepcao_produto ir ON ir.id_recepcao_produto = r.id_recepcao_produto
   WHERE r.numero_nota = v_nota.nota_entrada AND r.serie = v_nota.serie AND r.codigo_empresa = v_nota.codigo_empresa;
  IF v_peso IS NOT NULL AND round(v_peso, 3) <> round(coalesce(v_nota.peso_liquido, 0), 3) THEN
    INSERT INTO korva_mat.nota_entrada_divergencia
      (id_nota_entrada_divergencia, sequencial_nota_entrada, descricao, valor_a, valor_b, tipo, tipo_divergencia,
       situacao)
    VALUES (nextval('korva_mat.sq_nota_entrada_divergencia'), p_sequencial_nota,
            'Peso da recepção física diferente do peso líquido da nota',
            to_char(coalesce(v_nota.peso_liquido, 0), 'FM999999990.000'), to_char(v_peso, 'FM999999990.000'),
            'A', 'RF', 'P');
  END IF;
END $$;

-- korva_mat.pkg_nota_entrada__autoriza_baixa_divergencia(sequencial_nota): run on the confirming user's
-- connection. That user (the session user), listed for the invoice's company among the users who may write
-- off divergences, confirms the next write-off of the invoice and is named on it.
CREATE FUNCTION korva_mat.pkg_nota_entrada__autoriza_baixa_divergencia(p_sequencial_nota numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp SET lock_timeout = '10s' AS $$
DECLARE
  v_empresa numeric;
BEGIN
  SELECT n.codigo_empresa INTO v_empresa FROM korva_mat.nota_entrada n
   WHERE n.sequencial_nota_entrada = p_sequencial_nota;
  IF NOT FOUND OR korva.permissao_empresa(v_empresa) <> 1 THEN
    RAISE EXCEPTION 'Nota de entrada % não encontrada.', p_sequencial_nota USING ERRCODE = '42501';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM korva_mat.parametro_materiais_usuario_cp u
                  WHERE u.codigo_empresa = v_empresa AND upper(trim(u.usuario)) = upper(session_user)) THEN
    RAISE EXCEPTION 'ATENÇÃO! Usuário sem permissão para Baixar Divergência!' USING ERRCODE = '42501';
  END IF;
  UPDATE korva_mat.nota_entrada
     SET autorizacao_baixa_pendente = 1, usuario_autorizacao_baixa = upper(session_user)
   WHERE sequencial_nota_entrada = p_sequencial_nota;
END $$;

-- A module role writes a divergence write-off only without open mandatory divergences, under its own name at
-- the server's time, and, where the company asks for it, under a second user's confirmation still pending,
-- which the write-off uses up. It closes an invoice ("F") only without open divergences, or with warnings
-- written off. The owner and the loaders write as they are.
CREATE FUNCTION korva_mat.nota_entrada_fechamento_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF has_column_privilege(current_user, 'korva_mat.nota_entrada', 'autorizacao_baixa_pendente', 'UPDATE') THEN
    RETURN NEW;
  END IF;
  IF NEW.data_baixa_divergencia IS NOT NULL AND OLD.data_baixa_divergencia IS NULL THEN
    IF EXISTS (SELECT 1 FROM korva_mat.nota_entrada_divergencia d
                WHERE d.sequencial_nota_entrada = NEW.sequencial_nota_entrada AND d.tipo = 'O'
                  AND d.situacao IS DISTINCT FROM 'R') THEN
      RAISE EXCEPTION 'É necessário resolver todas as divergências do tipo "Obrigatório!"' USING ERRCODE = '42501';
    END IF;
    IF NEW.usuario_baixa_divergencia IS DISTINCT FROM upper(session_user)
       OR abs(extract(epoch FROM NEW.data_baixa_divergencia - korva.sysdate())) > 300 THEN
      RAISE EXCEPTION 'A baixa das divergências da nota % deve levar o usuário que baixa e a data do servidor.',
        NEW.sequencial_nota_entrada USING ERRCODE = '42501';
    END IF;
    IF EXISTS (SELECT 1 FROM korva_mat.parametro_materiais p
                WHERE p.codigo_empresa = NEW.codigo_empresa AND p.permite_baixar_divergencia_ne = 1) THEN
      IF coalesce(OLD.autorizacao_baixa_pendente, 0) <> 1 THEN
        RAISE EXCEPTION 'Baixa das divergências da nota % sem a confirmação de um usuário com permissão.',
          NEW.sequencial_nota_entrada USING ERRCODE = '42501';
      END IF;
      NEW.autorizacao_baixa_pendente := 0;
    END IF;
  END IF;
  IF NEW.situacao = 'F' AND OLD.situacao IS DISTINCT FROM 'F'
     AND EXISTS (SELECT 1 FROM korva_mat.nota_entrada_divergencia d
                  WHERE d.sequencial_nota_entrada = NEW.sequencial_nota_entrada AND d.situacao IS DISTINCT FROM 'R'
                    AND (d.tipo = 'O' OR NEW.data_baixa_divergencia IS NULL)) THEN
    RAISE EXCEPTION 'A nota % possui divergências e não pode ser fechada.', NEW.sequencial_nota_entrada
      USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER nota_entrada_fechamento_confere BEFORE UPDATE ON korva_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION korva_mat.nota_entrada_fechamento_confere();

-- A module role files an approval request only pending, under its own name at the server's time.
CREATE FUNCTION korva_mat.aprovacao_divergencia_workflow_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF has_table_privilege(current_user, 'korva_mat.aprovacao_divergencia_workflow', 'UPDATE') THEN
    RETURN NEW;
  END IF;
  IF NEW.situacao IS DISTINCT FROM 'P' OR NEW.usuario IS DISTINCT FROM upper(session_user)
     OR abs(extract(epoch FROM NEW.data - korva.sysdate())) > 300 THEN
    RAISE EXCEPTION 'Uma solicitação de aprovação nasce pendente, do usuário que a pede, na data do servidor.'
      USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER aprovacao_divergencia_workflow_confere BEFORE INSERT ON korva_mat.aprovacao_divergencia_workflow
  FOR EACH ROW EXECUTE FUNCTION korva_mat.aprovacao_divergencia_workflow_confere();
